#include "core/conexao/credenciais_bde.h"

#include "core/conexao/alias_bde.h"
#include "core/conexao/conexao.h"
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
    // A database given no server yet is on the installation's database, as
    // the connection settings resolve it: no path is made up here.
    QString servidor = Database->ParamValue(QStringLiteral("SERVER NAME"));
    if (servidor.trimmed().isEmpty())
        servidor = TConexao::ResolverConfiguracao().caminho;
    Conexao->DefinirBanco(servidor, Database->ParamValue(QStringLiteral("USER NAME")),
                          Database->ParamValue(QStringLiteral("PASSWORD")));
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
