#include "shell/inicio/banco_local.h"

#include "core/conexao/alias_bde.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/log/log_arquivo.h"
#include "dbupgrade/construtor_banco_novo.h"
#include "platform/ini_file.h"
#include "platform/pasta_programa.h"

#include <QDir>
#include <QFile>

QString PrepararBancoLocal()
{
    // Only an installation whose database path would come from the alias
    // gets one here.
    if (TConexao::OrigemDoCaminho() != TConexao::Origem::Alias)
        return {};
    QDir().mkpath(plataforma::pastaPrograma());
    const QString padrao = plataforma::pastaPrograma() + QStringLiteral("dados/MOVANTA.FDB");
    if (!aliasBDE::existe(QStringLiteral("MOVANTA"))) {
        // A program folder the user cannot write is the usual cause: it is
        // named, instead of the missing alias being reported later.
        if (!TIniFile(aliasBDE::arquivo())
                 .WriteString(QStringLiteral("MOVANTA"), QStringLiteral("SERVER NAME"), padrao))
            throw Exception(QStringLiteral("Não foi possível gravar o alias MOVANTA em %1.\rVerifique se a pasta do "
                                           "programa %2 permite gravação.")
                                .arg(aliasBDE::arquivo(), QDir::cleanPath(plataforma::pastaPrograma())));
        GetLogArquivo()->Info("TMenuPrin", QStringLiteral("Instalação nova: banco de dados em ") + padrao);
    }
    const QString caminho = TConexao::ResolverConfiguracao().caminho;
    // Only the installation's own default file is created here: a path
    // someone configured and that is missing is an error to show, not a
    // database to make up.
    if (caminho == padrao && !QFile::exists(caminho)) {
        // An empty database would only fail later, table by table.
        const auto& construtor = Registro<TConstrutorBancoNovo>::atual();
        if (!construtor)
            throw Exception(QStringLiteral("Não há como criar o banco de dados em ") + caminho);
        QDir().mkpath(plataforma::pastaPrograma() + QStringLiteral("dados"));
        construtor(caminho);
        GetLogArquivo()->Info("TMenuPrin", QStringLiteral("Banco de dados criado em ") + caminho);
    }
    return caminho;
}
