// The statements of the several-orders billing on the invoice headers: the
// numbers it checks, the headers it writes and the totals, spreads and
// texts it works out on them afterwards. Each runs on the DAO's connection,
// in the run's transaction.

#include "model/fiscal/notas/nfsaidc_dao.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

namespace {

// Binds the invoice key for the statements of these methods. The SQL must already be set and must
// name its key placeholders exactly E, N and S, so a statement using this helper cannot reuse
// those names for another value.
void ligaNota(TSQLQuery& Q, const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    Q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    Q.ParamByName(QStringLiteral("N")).SetAsString(NumNf);
    Q.ParamByName(QStringLiteral("S")).SetAsString(Serie);
}

}  // namespace

// Differs from NumeroNfse only in letter case, and C++ treats them as two methods. This one checks
// Eof itself, so a missing header gives an empty text instead of a read from an empty result.
QString TNfsaidcDao::NumeroNFSe(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT NUMERONFSE FROM NFSAIDC WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S");
    ligaNota(q, CodEmpresa, NumNf, Serie);
    q.Open();
    return q.Eof() ? QString() : q.FieldByName(QStringLiteral("NUMERONFSE")).AsString();
}

// Writes one header from the values in C. CODPEDIDO and TIPOPEDIDO are stored as empty texts
// because the invoice covers several orders, so searches by a particular order do not find it.
// CANCELADO starts as 'N'. Columns and values pair up by position, so a new column needs its
// placeholder at the same place in the second list, plus a binding below.
void TNfsaidcDao::InsereCabecalhoNfVarPed(const TCabecalhoNfVarPed& C)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
        "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO, DT_EMISSAO, HORAEMISSAO, CODCLIENTE, "
        "CODOPER, CODTRANSPT, CANCELADO, CODPRAZO, TOTALICM, BASEICM, TOTALIPI, TOTALISS, BASEISS, ALIQUOTASISS, "
        "TOTALNF, QTDVOLUMES, PESOBRUTO, PESOLIQ, BASESUBSTRIB, TOTALICMSSUBSTRIB, NOP, TIPOFRETE, FRETE, "
        "FRETEPORCONTA, DESCONTOVLR, VALORISSRETIDO, VALORBASEISSRETIDO, ALIQUOTAISSRETIDO, OUTRASDESPESAS, SEGURO, "
        "ALIQIRRF, IRRF, VALORBASEIRRF, DATASAIDA, HORASAIDA, OBSERVACAO, DADOSADIC) VALUES (:E, :N, :S, '', '', "
        ":DT, :HE, :CL, :OP, :TR, 'N', :PR, :TICM, :BICM, :TIPI, :TISS, :BISS, :AISS, :TNF, :VOL, :PB, :PL, :BST, :VST, "
        ":NOP, :TF, :FR, :TF2, :DESC, :ISSR, :BISSR, :AISSR, :OD, :SEG, :AIR, :IR, :BIR, :DS, :HS, :OBS, :DA)");
    // These two helpers fix the type of each binding, text or floating point. They hold q by
    // reference, so they act on this statement and must not outlive it.
    const auto texto = [&q](const char* Nome, const QString& Valor) {
        q.ParamByName(QLatin1String(Nome)).SetAsString(Valor);
    };
    const auto valor = [&q](const char* Nome, double Valor) { q.ParamByName(QLatin1String(Nome)).SetAsFloat(Valor); };
    texto("E", C.CodEmpresa);
    texto("N", C.NumNf);
    texto("S", C.Serie);
    // The date column receives midnight of the issue day; the time of day travels separately as
    // text in HORAEMISSAO.
    q.ParamByName(QStringLiteral("DT")).SetAsDateTime(C.DataEmissao.startOfDay());
    texto("HE", C.HoraEmissao);
    texto("CL", C.CodCliente);
    texto("OP", C.CodOper);
    texto("TR", C.CodTranspt);
    texto("PR", C.CodPrazo);
    valor("TICM", C.TotalIcm);
    valor("BICM", C.BaseIcm);
    valor("TIPI", C.TotalIpi);
    valor("TISS", C.TotalIss);
    valor("BISS", C.BaseIss);
    valor("AISS", C.AliquotasIss);
    valor("TNF", C.TotalNf);
    valor("VOL", C.QtdVolumes);
    valor("PB", C.PesoBruto);
    valor("PL", C.PesoLiq);
    valor("BST", C.BaseSubstTrib);
    valor("VST", C.TotalIcmsSubstTrib);
    texto("NOP", C.Nop);
    texto("TF", C.TipoFrete);
    valor("FR", C.Frete);
    // TF2 feeds FRETEPORCONTA, while TF above feeds TIPOFRETE. The names are close, and both
    // values are texts, so swapping them would raise no type error.
    texto("TF2", C.FretePorConta);
    valor("DESC", C.DescontoVlr);
    valor("ISSR", C.ValorIssRetido);
    valor("BISSR", C.ValorBaseIssRetido);
    valor("AISSR", C.AliquotaIssRetido);
    valor("OD", C.OutrasDespesas);
    valor("SEG", C.Seguro);
    valor("AIR", C.AliqIrrf);
    valor("IR", C.Irrf);
    valor("BIR", C.ValorBaseIrrf);
    texto("HS", C.HoraSaida);
    texto("OBS", C.Observacao);
    texto("DA", C.DadosAdic);
    // The departure date is optional. An invalid date is stored as NULL through Clear, and the
    // parameter still has to be set in that case because the INSERT always names it.
    if (C.DataSaida.isValid())
        q.ParamByName(QStringLiteral("DS")).SetAsDateTime(C.DataSaida.startOfDay());
    else
        q.ParamByName(QStringLiteral("DS")).Clear();
    q.ExecSQL();
}

// Clears the ICMS total and base only; the two reduction columns that AtualizaIcms writes keep
// their values.
void TNfsaidcDao::ZeraIcms(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("UPDATE NFSAIDC SET TOTALICM = 0, BASEICM = 0 WHERE CODEMPRESA = :E AND NUMNF = :N AND "
                              "SERIE = :S");
    ligaNota(q, CodEmpresa, NumNf, Serie);
    q.ExecSQL();
}

// Replaces the four ICMS columns with the given amounts instead of adding to them. It therefore
// has to run before SomaFreteDespesas, whose ICMS increments on the same header would otherwise be
// overwritten.
void TNfsaidcDao::AtualizaIcms(const QString& CodEmpresa, const QString& NumNf, const QString& Serie, double Base,
                               double Icms, double BaseReducao, double IcmsReducao)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("UPDATE NFSAIDC SET BASEICM = :B, TOTALICM = :I, TOTALBASEICMSREDUCAO = :BR, "
                              "TOTALICMSREDUCAO = :IR WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S");
    ligaNota(q, CodEmpresa, NumNf, Serie);
    q.ParamByName(QStringLiteral("B")).SetAsFloat(Base);
    q.ParamByName(QStringLiteral("I")).SetAsFloat(Icms);
    q.ParamByName(QStringLiteral("BR")).SetAsFloat(BaseReducao);
    q.ParamByName(QStringLiteral("IR")).SetAsFloat(IcmsReducao);
    q.ExecSQL();
}

// Clears freight, other expenses and insurance without lowering TOTALNF or the tax bases, so any
// share of them already in those totals stays there.
void TNfsaidcDao::ZeraFreteDespesas(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("UPDATE NFSAIDC SET FRETE = 0, OUTRASDESPESAS = 0, SEGURO = 0 WHERE CODEMPRESA = :E "
                              "AND NUMNF = :N AND SERIE = :S");
    ligaNota(q, CodEmpresa, NumNf, Serie);
    q.ExecSQL();
}

// Mixes two kinds of write: freight and other expenses are replaced, while the bases, taxes and
// total grow. With BASEICM 1000, TOTALICM 180 and TOTALNF 1000, amounts of 50, 9 and 50 leave
// 1050, 189 and 1050. A second call with the same values would leave the freight as it is but add
// the rest again.
void TNfsaidcDao::SomaFreteDespesas(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                    const TFreteDespesasNota& V)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("UPDATE NFSAIDC SET FRETE = :FR, OUTRASDESPESAS = :OD, BASEICM = COALESCE(BASEICM, 0) + "
                              ":BI, TOTALICM = COALESCE(TOTALICM, 0) + :VI, BASEIPI = COALESCE(BASEIPI, 0) + :BP, "
                              "TOTALIPI = COALESCE(TOTALIPI, 0) + :VP, TOTALNF = TOTALNF + :AC WHERE CODEMPRESA = :E "
                              "AND NUMNF = :N AND SERIE = :S");
    ligaNota(q, CodEmpresa, NumNf, Serie);
    q.ParamByName(QStringLiteral("FR")).SetAsFloat(V.Frete);
    q.ParamByName(QStringLiteral("OD")).SetAsFloat(V.OutrasDespesas);
    q.ParamByName(QStringLiteral("BI")).SetAsFloat(V.BaseIcms);
    q.ParamByName(QStringLiteral("VI")).SetAsFloat(V.Icms);
    q.ParamByName(QStringLiteral("BP")).SetAsFloat(V.BaseIpi);
    q.ParamByName(QStringLiteral("VP")).SetAsFloat(V.Ipi);
    q.ParamByName(QStringLiteral("AC")).SetAsFloat(V.Acrescimo);
    q.ExecSQL();
}

// The first value of the pair is the invoice total and the second the withheld ISS; both are
// doubles, so the compiler will not notice if a caller swaps them. No flag reports a missing
// header, so the caller should know that it exists.
std::pair<double, double> TNfsaidcDao::TotalEIssRetido(const QString& CodEmpresa, const QString& NumNf,
                                                       const QString& Serie)
{
    TSQLQuery cab(conexao_);
    cab.SQL() << QStringLiteral("SELECT TOTALNF, COALESCE(VALORISSRETIDO, 0) AS ISS FROM NFSAIDC WHERE "
                                "CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S");
    ligaNota(cab, CodEmpresa, NumNf, Serie);
    cab.Open();
    return {cab.FieldByName(QStringLiteral("TOTALNF")).AsFloat(), cab.FieldByName(QStringLiteral("ISS")).AsFloat()};
}

// An empty result means there is no such header, whereas a header without discounts gives the pair
// 0 and 0. The first value is the discount amount and the second the percentage.
std::optional<std::pair<double, double>> TNfsaidcDao::Descontos(const QString& CodEmpresa, const QString& NumNf,
                                                                const QString& Serie)
{
    TSQLQuery cab(conexao_);
    cab.SQL() << QStringLiteral("SELECT COALESCE(DESCONTOVLR, 0) AS DV, COALESCE(DESCONTOPERC, 0) AS DP FROM "
                                "NFSAIDC WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S");
    ligaNota(cab, CodEmpresa, NumNf, Serie);
    cab.Open();
    if (cab.Eof())
        return std::nullopt;
    return std::make_pair(cab.FieldByName(QStringLiteral("DV")).AsFloat(), cab.FieldByName(QStringLiteral("DP")).AsFloat());
}

// Replaces the whole text. A caller that wants to add a passage must first read the current one,
// for instance through TotaisRetencao, and pass back the joined result.
void TNfsaidcDao::AtualizaDadosAdicionais(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                          const QString& DadosAdic)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("UPDATE NFSAIDC SET DADOSADIC = :D WHERE NUMNF = :N AND CODEMPRESA = :E AND "
                              "SERIE = :S");
    q.ParamByName(QStringLiteral("D")).SetAsString(DadosAdic);
    q.ParamByName(QStringLiteral("N")).SetAsString(NumNf);
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    q.ExecSQL();
}

// Supplies the starting values for working out the withholdings: the total and the additional
// text, which AtualizaRetencoes later writes back, and the IRRF, which that update leaves alone.
TNfsaidcDao::TTotaisRetencao TNfsaidcDao::TotaisRetencao(const QString& CodEmpresa, const QString& NumNf,
                                                         const QString& Serie)
{
    TSQLQuery cab(conexao_);
    cab.SQL() << QStringLiteral("SELECT NUMNF, SERIE, TOTALNF, TOTALISS, TOTALICM, DADOSADIC, VALORISSRETIDO, IRRF FROM "
                                "NFSAIDC WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S");
    ligaNota(cab, CodEmpresa, NumNf, Serie);
    cab.Open();
    TTotaisRetencao totais;
    totais.TotalNf = cab.FieldByName(QStringLiteral("TOTALNF")).AsFloat();
    totais.DadosAdic = cab.FieldByName(QStringLiteral("DADOSADIC")).AsString();
    totais.Irrf = cab.FieldByName(QStringLiteral("IRRF")).AsFloat();
    // The fields are copied into totais before the query is closed, since they belong to the open
    // result.
    cab.Close();
    return totais;
}

// Stores the withholdings together with the new total and text in one statement, so the header
// never shows one without the others. TotalNf and DadosAdic are final values, not increments: with
// 1000 stored and 950 passed, the header ends at 950. Anything written to those two columns after
// the caller read them is lost.
void TNfsaidcDao::AtualizaRetencoes(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                    const TRetencoesNota& R)
{
    TSQLQuery grava(conexao_);
    grava.SQL() << QStringLiteral("UPDATE NFSAIDC SET VLRRETPISCOFINS = :VR, ALIQUOTACSLL = :AL, VALORCSLL = :VL, "
                                  "VALORBASECSLL = :BL, ALIQUOTAPISRETIDO = :AP, VALORPISRETIDO = :VP, "
                                  "ALIQUOTACOFINSRETIDO = :AC, VALORCOFINSRETIDO = :VC, VALORBASEPISCOFINSRETIDO = "
                                  ":BP, TOTALNF = :T, DADOSADIC = :D WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = "
                                  ":S");
    // Covers the numeric parameters; the additional text is bound separately below because it
    // needs SetAsString.
    const auto defina = [&grava](const char* Nome, double Valor) {
        grava.ParamByName(QLatin1String(Nome)).SetAsFloat(Valor);
    };
    defina("VR", R.VlrRetPisCofins);
    defina("AL", R.AliquotaCsll);
    defina("VL", R.ValorCsll);
    defina("BL", R.ValorBaseCsll);
    defina("AP", R.AliquotaPisRetido);
    defina("VP", R.ValorPisRetido);
    defina("AC", R.AliquotaCofinsRetido);
    defina("VC", R.ValorCofinsRetido);
    defina("BP", R.ValorBasePisCofinsRetido);
    defina("T", R.TotalNf);
    grava.ParamByName(QStringLiteral("D")).SetAsString(R.DadosAdic);
    ligaNota(grava, CodEmpresa, NumNf, Serie);
    grava.ExecSQL();
}

// Returns the header texts a reprint needs, or an empty optional when the key matches nothing. The
// placeholders have their own names here, so the key is bound line by line instead of through
// ligaNota.
std::optional<TNfsaidcDao::TNotaReimpressao> TNfsaidcDao::NotaReimpressao(const QString& CodEmpresa,
                                                                         const QString& NumNf, const QString& Serie)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select * From NfSaidC Where CodEmpresa = :PCodEmpresa And NumNF = :PNumNF "
                              "And Serie = :PSerie");
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNumNF")).SetAsString(NumNf);
    q.ParamByName(QStringLiteral("PSerie")).SetAsString(Serie);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    const auto texto = [&q](const char* Nome) { return q.FieldByName(QLatin1String(Nome)).AsString(); };
    // The values fill the structure by position, so their order must follow its field order. All
    // are texts, and a mismatch would compile unnoticed. For headers written by
    // InsereCabecalhoNfVarPed the first two come from columns stored as empty texts.
    return TNotaReimpressao{texto("TIPOPEDIDO"), texto("CODPEDIDO"), texto("CODOPER"), texto("OBSERVACAO"),
                            texto("DADOSADIC")};
}
