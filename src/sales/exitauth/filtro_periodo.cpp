/*
 * Checks what is typed into the fields of a period filter: its two dates and the codes of
 * requester, sector, buyer and seller. Each check normalises the caller's text in place and then
 * tests it, so the text ends up as a completed date or a padded code, or empty after a refusal.
 * The end date needs the start date checked first, because it is compared with that completed
 * text. The code checks share one existence query and accept a blank code as no filter.
 */
#include "sales/exitauth/filtro_periodo.h"

#include "core/datas/rotinas_data.h"
#include "core/texto/preenchimento.h"
#include "sales/exitauth/consultas_filtro_periodo.h"

#include <QDate>

using namespace Qt::Literals::StringLiterals;

namespace filtro_periodo_detalhe {

QDate lerData(const QString& Texto) { return QDate::fromString(Texto, u"dd/MM/yyyy"_s); }

// A masked date field with nothing typed still holds its slashes, so slashes and blanks alone
// count as empty.
bool vazia(const QString& Texto)
{
    QString t = Texto;
    t.remove(u'/');
    return t.trimmed().isEmpty();
}

}  // namespace filtro_periodo_detalhe

using namespace filtro_periodo_detalhe;

std::optional<QString> TFiltroPeriodo::data(QString& Texto, const QString& Vazia) const
{
    if (vazia(Texto)) {
        Texto = Vazia;
        return std::nullopt;
    }
    // The completed text is parsed, not the typed one, because lerData accepts only the full
    // dd/MM/yyyy form.
    const QString completa = FCompletaData(Texto.trimmed());
    if (!lerData(completa).isValid()) {
        Texto.clear();
        return u"Data inválida!"_s;
    }
    Texto = completa;
    return std::nullopt;
}

std::optional<QString> TFiltroPeriodo::FValidaDataInicial(QString& Texto) const
{
    return data(Texto, u"01/01/1950"_s);
}

std::optional<QString> TFiltroPeriodo::FValidaDataFinal(QString& Texto, const QString& Inicio) const
{
    if (auto falha = data(Texto, u"01/01/2099"_s))
        return falha;
    const QDate ini = lerData(Inicio);
    // An Inicio that failed its own check arrives empty, gives an invalid date and skips the
    // comparison. Equal dates pass.
    if (ini.isValid() && ini > lerData(Texto)) {
        Texto.clear();
        return u"A data final não  pode ser menor que a data inicial!"_s;
    }
    return std::nullopt;
}

bool TFiltroPeriodo::existe(const QString& Tabela, const QString& Coluna, const QString& Codigo, QString* Nome,
                            const QString& ColunaNome) const
{
    // Table and column names are this file's own constants.
    return TConsultasFiltroPeriodo(conexao_).Existe(Tabela, Coluna, Codigo, Nome, ColunaNome);
}

std::optional<QString> TFiltroPeriodo::FValidaRequisitante(QString& Codigo) const
{
    Codigo = Codigo.trimmed();
    if (Codigo.isEmpty())
        return std::nullopt;
    Codigo = FStrZero(Codigo, 5);
    if (existe(u"REQUISITANTES"_s, u"CODREQUISITANTES"_s, Codigo, nullptr, u"DESCRICAO"_s))
        return std::nullopt;
    Codigo.clear();
    return u"Requisitante não localizado!"_s;
}

std::optional<QString> TFiltroPeriodo::FValidaSetor(QString& Codigo) const
{
    Codigo = Codigo.trimmed();
    if (Codigo.isEmpty())
        return std::nullopt;
    bool inteiro = false;
    // Only the flag is wanted here; the number itself is discarded because the code stays text and
    // is padded below.
    Codigo.toInt(&inteiro);
    if (!inteiro) {
        Codigo.clear();
        return u"Código de setor inválido!"_s;
    }
    Codigo = FStrZero(Codigo, 3);
    if (existe(u"SETOR"_s, u"CODSETOR"_s, Codigo, nullptr, u"DESCRICAO"_s))
        return std::nullopt;
    Codigo.clear();
    return u"Setor não encontrado!"_s;
}

std::optional<QString> TFiltroPeriodo::FValidaComprador(QString& Codigo, QString* Nome) const
{
    Codigo = Codigo.trimmed();
    if (Codigo.isEmpty())
        return std::nullopt;
    Codigo = FStrZero(Codigo, 3);
    if (existe(u"COMPRADOR"_s, u"CODCOMPRADOR"_s, Codigo, Nome, u"NOME"_s))
        return std::nullopt;
    Codigo.clear();
    return u"Comprador não cadastrado!"_s;
}

std::optional<QString> TFiltroPeriodo::FValidaVendedor(QString& Codigo) const
{
    Codigo = Codigo.trimmed();
    if (Codigo.isEmpty())
        return std::nullopt;
    Codigo = FStrZero(Codigo, 3);
    if (existe(u"COMPRADOR"_s, u"CODCOMPRADOR"_s, Codigo, nullptr, u"NOME"_s))
        return std::nullopt;
    Codigo.clear();
    return u"Vendedor"_s + u" não encontrado!"_s;
}
