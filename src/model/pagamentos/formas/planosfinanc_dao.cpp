#include "model/pagamentos/formas/planosfinanc_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString colunaCoeficiente(int Dias)
{
    if (Dias == 0)
        return u"COEFICIENTE00"_s;
    return (Dias < 0 ? u"COEFICIENTEMENOS"_s : u"COEFICIENTEMAIS"_s) + QString::number(std::abs(Dias));
}

QString colunas()
{
    QString c = u"CODFINANCEIRA, CODFORMAPGTO, CODPLANO, DESCFORMAPGTO, SEGUROFINANCIAMENTO, TAC, TACLOJA, NUMPARC, "
                "ENTRADA, TAXARETENCAO, RETENCAOLIMITEALEMMAXIMO"_s;
    for (int i = 0; i < TPlanoFinanciamento::QtdeCoeficientes; ++i)
        c += u", "_s + colunaCoeficiente(TPlanoFinanciamento::Dias(i));
    return c;
}

TPlanoFinanciamento ler(TSQLQuery& q)
{
    TPlanoFinanciamento p;
    p.CodFinanceira = q.FieldByName(u"CODFINANCEIRA"_s).AsString().trimmed();
    p.CodFormaPgto = q.FieldByName(u"CODFORMAPGTO"_s).AsString().trimmed();
    p.CodPlano = q.FieldByName(u"CODPLANO"_s).AsString().trimmed();
    p.DescFormaPgto = q.FieldByName(u"DESCFORMAPGTO"_s).AsString().trimmed();
    p.SeguroFinanciamento = q.FieldByName(u"SEGUROFINANCIAMENTO"_s).AsFloat();
    p.Tac = q.FieldByName(u"TAC"_s).AsFloat();
    p.TacLoja = q.FieldByName(u"TACLOJA"_s).AsFloat();
    p.NumParc = q.FieldByName(u"NUMPARC"_s).AsInteger();
    p.Entrada = q.FieldByName(u"ENTRADA"_s).AsString().trimmed();
    p.TaxaRetencao = q.FieldByName(u"TAXARETENCAO"_s).AsFloat();
    p.RetencaoLimiteAlemMaximo = q.FieldByName(u"RETENCAOLIMITEALEMMAXIMO"_s).AsFloat();
    for (int i = 0; i < TPlanoFinanciamento::QtdeCoeficientes; ++i)
        p.Coeficientes[i] = q.FieldByName(colunaCoeficiente(TPlanoFinanciamento::Dias(i))).AsFloat();
    return p;
}

}  // namespace

double TPlanoFinanciamento::Coeficiente(int Dias) const
{
    if (Dias < -15 || Dias > 150 || Dias % 5 != 0)
        return 0;
    return Coeficientes[static_cast<size_t>((Dias + 15) / 5)];
}

bool TPlanosfinancDao::ExistePlano()
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT FIRST 1 1 FROM PLANOSFINANC"_s;
    q.Open();
    return !q.IsEmpty();
}

QList<TPlanoFinanciamento> TPlanosfinancDao::Planos()
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT "_s + colunas() + u" FROM PLANOSFINANC ORDER BY CODFINANCEIRA, CODFORMAPGTO, CODPLANO"_s;
    q.Open();
    QList<TPlanoFinanciamento> planos;
    for (; !q.Eof(); q.Next())
        planos.append(ler(q));
    return planos;
}

std::optional<TPlanoFinanciamento> TPlanosfinancDao::Plano(const QString& CodFinanceira, const QString& CodFormaPgto,
                                                           const QString& CodPlano)
{
    bool numero = false;
    const int plano = CodPlano.trimmed().toInt(&numero);
    if (!numero)
        return std::nullopt;
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT "_s + colunas() +
                   u" FROM PLANOSFINANC WHERE CODFINANCEIRA = :CODFINANCEIRA AND CODFORMAPGTO = :CODFORMAPGTO "
                   "AND CODPLANO = :CODPLANO"_s;
    q.ParamByName(u"CODFINANCEIRA"_s).SetAsString(CodFinanceira.trimmed());
    q.ParamByName(u"CODFORMAPGTO"_s).SetAsString(CodFormaPgto.trimmed());
    q.ParamByName(u"CODPLANO"_s).SetAsInteger(plano);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return ler(q);
}
