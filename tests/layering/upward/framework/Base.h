// What the upward include reaches.
#pragma once
