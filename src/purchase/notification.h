// The notifications of the shop and the sale: one feed post from the yacht
// dealer, with the boat site's picture and a yellow subject.
#pragma once

// subject starts with "~y~".
void PostNotification(const char* body, const char* subject);
