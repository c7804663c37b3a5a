// The owner's menu, opened on the bridge point; returns when it closes.
#pragma once

void ManagementMenu();
