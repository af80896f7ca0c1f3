/*
 * Looks up one alias section of AliasBDE.ini, reopening the file on each call, and raises for a
 * missing alias where the caller needs its entries or database path.
 */
#include "core/conexao/alias_bde.h"

#include "core/funcoes/excecao.h"
#include "platform/ini_file.h"
#include "platform/pasta_programa.h"

namespace aliasBDE {

QString arquivo()
{
    return plataforma::arquivoNaPasta(QStringLiteral("AliasBDE.ini"));
}

bool existe(const QString& alias)
{
    return TIniFile(arquivo()).SectionExists(alias);
}

QStringList parametros(const QString& alias)
{
    TIniFile ini(arquivo());
    // Tested before reading, so a missing section raises instead of passing for one without
    // entries.
    if (!ini.SectionExists(alias))
        throw Exception(QStringLiteral("Alias '%1' não encontrado em %2.").arg(alias, arquivo()));
    return ini.ReadSectionValues(alias);
}

// Does not check the section first, unlike parametros and caminhoDoBanco.
QString valor(const QString& alias, const QString& nome)
{
    return TIniFile(arquivo()).ReadString(alias, nome);
}

QString caminhoDoBanco(const QString& alias)
{
    TIniFile ini(arquivo());
    if (!ini.SectionExists(alias))
        throw Exception(QStringLiteral("Alias '%1' não encontrado em %2.").arg(alias, arquivo()));
    const QString caminho = ini.ReadString(alias, QStringLiteral("SERVER NAME")).trimmed();
    // Tested after trimming, so "SERVER NAME=" followed by spaces also raises.
    if (caminho.isEmpty())
        throw Exception(QStringLiteral("O alias '%1' de %2 não indica o banco de dados: falta a entrada SERVER NAME.")
                            .arg(alias, arquivo()));
    return caminho;
}

}  // namespace aliasBDE
