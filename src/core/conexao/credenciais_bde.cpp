#include "core/conexao/credenciais_bde.h"

#include "core/conexao/alias_bde.h"
#include "core/db/database.h"
#include "core/db/sql_connection.h"
#include "core/seguranca/criptografia.h"
#include "platform/ini_file.h"
#include "platform/pasta_programa.h"

void PAplicaCredenciaisBDE(TDatabase* Database)
{
    Database->Close();
    TIniFile ini(plataforma::arquivoNaPasta(QStringLiteral("Movanta.ini")));
    const QString usuario = ini.ReadString(QStringLiteral("Conexao"), QStringLiteral("Usuario"));
    const QString senha = ini.ReadString(QStringLiteral("Conexao"), QStringLiteral("Senha"));
    if (!usuario.trimmed().isEmpty())
        Database->SetParamValue(QStringLiteral("USER NAME"), FDescriptografa(usuario));
    if (!senha.trimmed().isEmpty())
        Database->SetParamValue(QStringLiteral("PASSWORD"), FDescriptografa(senha));
}

void PCopiaParametrosBDE(TSQLConnection* Conexao, TDatabase* Database)
{
    QString servidor = Database->ParamValue(QStringLiteral("SERVER NAME"));
    if (servidor.trimmed().isEmpty())
        servidor = aliasBDE::valor(QStringLiteral("Movanta"), QStringLiteral("SERVER NAME"));
    if (servidor.trimmed().isEmpty())
        servidor = PPastaAliasBDE(QStringLiteral("Movanta"), 13) + QStringLiteral("Movanta.gdb");
    Conexao->SetParamValue(QStringLiteral("DataBase"), servidor);
    Conexao->SetParamValue(QStringLiteral("User_Name"), Database->ParamValue(QStringLiteral("USER NAME")));
    Conexao->SetParamValue(QStringLiteral("Password"), Database->ParamValue(QStringLiteral("PASSWORD")));
}

void PPastaAliasBDE(const QString& Alias, int Inicio, QString& Pasta)
{
    const QStringList parametros = aliasBDE::parametros(Alias);
    const QString lista = parametros.join(QStringLiteral("\r\n"));
    const qsizetype p = lista.toUpper().indexOf(Alias.toUpper()) + 1;  // 1-based, 0 when missing
    const QString primeira = parametros.isEmpty() ? QString() : parametros.first();
    // Characters from position Inicio up to, not including, position p. An
    // alias whose name is missing or stands before Inicio gives no folder.
    if (p <= Inicio)
        Pasta.clear();
    else
        Pasta = primeira.mid(Inicio - 1, p - Inicio).trimmed();
}

QString PPastaAliasBDE(const QString& Alias, int Inicio)
{
    QString pasta;
    PPastaAliasBDE(Alias, Inicio, pasta);
    return pasta;
}
