/*
 * Finds the main window's database file, reads a section into a Banco with its login unscrambled,
 * and copies that into a connection's parameters. Callers go through arquivo, ler and aplicar in
 * that order; an empty path from arquivo means there is nothing to read.
 */
#include "core/conexao/conexoes_caminho_ini.h"

#include "core/db/sql_connection.h"
#include "core/seguranca/criptografia.h"
#include "platform/ini_file.h"
#include "platform/pasta_programa.h"

#include <QFile>

namespace caminhoIni {

QString arquivo()
{
    const QString caminho = plataforma::arquivoNaPasta({QStringLiteral("caminho.ini"), QStringLiteral("Caminho.ini")});
    return QFile::exists(caminho) ? caminho : QString();
}

Banco ler(const QString& Arquivo, const QString& Secao)
{
    TIniFile ini(Arquivo);
    Banco b;
    b.Caminho = ini.ReadString(Secao, QStringLiteral("CAMINHO"));
    b.Usuario = ini.ReadString(Secao, QStringLiteral("USUARIO"));
    b.Senha = ini.ReadString(Secao, QStringLiteral("SENHA"));
    TCriptografia cripto;
    // A blank login value skips the unscrambling and is kept as read.
    if (!b.Usuario.trimmed().isEmpty())
        b.Usuario = cripto.Descriptografar(b.Usuario);
    if (!b.Senha.trimmed().isEmpty())
        b.Senha = cripto.Descriptografar(b.Senha);
    return b;
}

// Sets parameters only: the connection is neither closed nor opened here.
void aplicar(TSQLConnection* Conexao, const Banco& Dados)
{
    Conexao->SetParamValue(QStringLiteral("DataBase"), Dados.Caminho);
    Conexao->SetParamValue(QStringLiteral("User_Name"), Dados.Usuario);
    Conexao->SetParamValue(QStringLiteral("Password"), Dados.Senha);
}

}  // namespace caminhoIni
