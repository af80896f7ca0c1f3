#pragma once

#include <QString>

// The program folder: where logs, INI files, page files and temporary files
// live. It is the executable's folder, or the folder named by the environment
// variable MOVANTA_HOME when that is set (tests and portable installs).
namespace plataforma {

// Absolute path of the program folder, always ending in '/'.
QString pastaPrograma();

// Full path of the running executable.
QString caminhoExecutavel();

// The executable's file name without its extension ("Movanta" for Movanta.exe).
QString nomeModulo();

// A file in the program folder. Where a name has several spellings on disk
// (Caminho.ini, caminho.ini) the first that exists is returned; when none
// exists, the first spelling is returned.
QString arquivoNaPasta(const QString& nome);
QString arquivoNaPasta(std::initializer_list<QString> grafias);

}  // namespace plataforma
