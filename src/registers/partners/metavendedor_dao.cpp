/*
 * Finds, numbers and writes the commission tables of a seller. Codes count up per seller, so a
 * code alone names no table and the key is always the pair of code and seller. Look-ups go by
 * validity month, default mark or code; the two "Outra" checks tell whether another table already
 * holds the same month or mark.
 */
#include "registers/partners/metavendedor_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Turns the owned row into a value for the caller; a null pointer, meaning no row found, becomes
// an empty optional.
std::optional<TMetavendedor> metavendedorOpcional(std::unique_ptr<TMetavendedor> Linha)
{
    if (!Linha)
        return std::nullopt;
    return *Linha;
}

}  // namespace

TMetavendedorDao::TMetavendedorDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, u"METAVENDEDOR"_s, {u"CODIGOCOMISSAO"_s, u"CODVENDEDOR"_s})
{
}

int TMetavendedorDao::ProximoCodigoComissao(const QString& CodVendedor)
{
    TSQLQuery& q = Consulta(u"SELECT MAX(CODIGOCOMISSAO) FROM METAVENDEDOR WHERE (CODVENDEDOR = :PCODVENDEDOR)"_s,
                            TCondicaoSQL({}, {{u"PCODVENDEDOR"_s, CodVendedor}}));
    q.Open();
    // A seller without tables still gets one row from MAX, holding NULL, which has to read as 0
    // for the first code to be 1.
    const int maior = q.Eof() ? 0 : q.Fields(0).AsInteger();
    q.Close();
    return maior + 1;
}

std::optional<TMetavendedor> TMetavendedorDao::DaValidade(const QString& CodVendedor, const QDate& Validade)
{
    // The date is compared for equality, so Validade must be the first day of the month, as
    // stored. Should several tables match, the order by code settles which one is returned.
    return metavendedorOpcional(
        Primeiro(TCondicaoSQL(u"(CODVENDEDOR = :PCODVENDEDOR) AND (DATAVALIDADE = :PDATAVALIDADE)"_s,
                              {{u"PCODVENDEDOR"_s, CodVendedor}, {u"PDATAVALIDADE"_s, Validade}}),
                 u"CODIGOCOMISSAO"_s));
}

std::optional<TMetavendedor> TMetavendedorDao::Padrao(const QString& CodVendedor)
{
    return metavendedorOpcional(Primeiro(
        TCondicaoSQL(u"(CODVENDEDOR = :PCODVENDEDOR) AND (PADRAO = 1)"_s, {{u"PCODVENDEDOR"_s, CodVendedor}}),
        u"CODIGOCOMISSAO"_s));
}

std::optional<TMetavendedor> TMetavendedorDao::Retorna(const QString& CodVendedor, int CodigoComissao)
{
    return metavendedorOpcional(
        Primeiro(TCondicaoSQL(u"(CODVENDEDOR = :PCODVENDEDOR) AND (CODIGOCOMISSAO = :PCODIGOCOMISSAO)"_s,
                              {{u"PCODVENDEDOR"_s, CodVendedor}, {u"PCODIGOCOMISSAO"_s, CodigoComissao}})));
}

bool TMetavendedorDao::OutraComValidade(const QString& CodVendedor, const QDate& Validade, int Exceto)
{
    // A table without a date is a default table, so a null Validade is checked against the default
    // mark; an equality test with NULL would match no row.
    if (!Validade.isValid())
        return OutraPadrao(CodVendedor, Exceto);
    return Primeiro(TCondicaoSQL(u"(CODVENDEDOR = :PCODVENDEDOR) AND (DATAVALIDADE = :PDATAVALIDADE) "
                                 "AND (CODIGOCOMISSAO <> :PEXCETO)"_s,
                                 {{u"PCODVENDEDOR"_s, CodVendedor},
                                  {u"PDATAVALIDADE"_s, Validade},
                                  {u"PEXCETO"_s, Exceto}}))
           != nullptr;
}

bool TMetavendedorDao::OutraPadrao(const QString& CodVendedor, int Exceto)
{
    return Primeiro(TCondicaoSQL(u"(CODVENDEDOR = :PCODVENDEDOR) AND (PADRAO = 1) AND (CODIGOCOMISSAO <> :PEXCETO)"_s,
                                 {{u"PCODVENDEDOR"_s, CodVendedor}, {u"PEXCETO"_s, Exceto}}))
           != nullptr;
}

void TMetavendedorDao::Insere(const TMetavendedor& Tabela)
{
    // The insert gets a copy, so the caller's table stays as it was whatever happens to the model.
    TMetavendedor m = Tabela;
    InserirModelo(&m);
}

void TMetavendedorDao::Altera(const TMetavendedor& Tabela)
{
    AtualizarModelo(&Tabela);
}

void TMetavendedorDao::Exclui(const QString& CodVendedor, int CodigoComissao)
{
    TMetavendedor m;
    m.SetCodvendedor(CodVendedor);
    m.SetCodigocomissao(CodigoComissao);
    ExcluirModelo(&m);
}
