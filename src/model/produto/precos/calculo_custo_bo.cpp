/*
 * Computes a product's cost from an invoice's figures and stores the two together on its COMPPROD
 * rows. The calculation and the write are separate steps: GravaCusto stores the cost it is given
 * and does not work it out again from the figures, so the caller must pass a pair that belongs
 * together. Comparing and copying figures go through two static helpers that share one list of
 * fields. The billing and register settings are read anew on each call, so a changed setting takes
 * effect at the next one.
 */
#include "model/produto/precos/calculo_custo_bo.h"

#include "access/usuarios/usuario_bo.h"
#include "core/db/sql_connection.h"
#include "core/sessao/valores_sistema.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/precos/consultas_custo.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "refdata/auditoria/log_bo.h"
#include "rotinas/diarios/rotinas_diarios.h"

#include <QLocale>

namespace {

// Formats for the audit text in the C locale with the fewest digits that read back as the same
// value, so 12.5 gives "12.5" whatever the user's regional settings.
QString textoCusto(double Custo)
{
    return QLocale::c().toString(Custo, 'f', QLocale::FloatingPointShortest);
}

}  // namespace

TCalculoCustoBO::TCalculoCustoBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

double TCalculoCustoBO::CalculaNovoCusto(const TCompprod& Figuras)
{
    // Missing billing settings count as not cumulative.
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    const bool acumulativo = parafat && parafat->GetCustoacumulativo() == QLatin1String("S");
    // The percentage discount comes off first, then the fixed one: a price of 100 with 10% and
    // 5.00 off gives 85.
    const double b = Figuras.GetPreconf() * (1 - Figuras.GetDescontoperc() / 100) - Figuras.GetDescontovlr();
    const double ipi = Figuras.GetAliqipi() / 100;
    const double frete = Figuras.GetFreteperc() / 100;
    const double difIcms = Figuras.GetDificms() / 100;
    const double outrasPerc = Figuras.GetOutrasdespesasperc() / 100;
    const double icmsFrete = Figuras.GetIcmsfreteperc() / 100;
    const double financeiro = Figuras.GetFinanceiro() / 100;
    const double freteVlr = Figuras.GetFretevlr();
    const double outras = Figuras.GetOutrasdespesas();
    // Each percentage is taken on the same net price, so none burdens another: net 100 with 10%
    // IPI and 5% freight gives 115. ICMS on freight applies to both kinds of freight together: 5%
    // of 100 plus 20.00 fixed, at 12%, adds 3.
    if (!acumulativo) {
        return b + b * ipi + b * frete + b * difIcms + freteVlr + outras + b * outrasPerc
               + (b * frete + freteVlr) * icmsFrete + b * financeiro;
    }
    // Here the percentages multiply, so the same 100 with 10% and 5% gives 115.5. The fixed
    // freight and expenses enter after that product: IPI, freight and ICMS difference do not
    // burden them, the later percentages do.
    double x = b * (1 + ipi) * (1 + frete) * (1 + difIcms) + freteVlr + outras;
    x = x * (1 + outrasPerc);
    // The percentage freight is now taken on the price with IPI (5% of 110 is 5.5). The ICMS on
    // freight is added after the other expenses' percentage so as to escape it, but it still bears
    // the financial charge below.
    x = x + (b * (1 + ipi) * frete + freteVlr) * icmsFrete;
    return x * (1 + financeiro);
}

// The fields here must stay the same as those in FigurasDiferentes; one copied but not compared
// would be stored without renewing the calculation date. The cost itself is not among them.
void TCalculoCustoBO::CopiaFiguras(const TCompprod& De, TCompprod& Para)
{
    Para.SetPreconf(De.GetPreconf());
    Para.SetDescontoperc(De.GetDescontoperc());
    Para.SetDescontovlr(De.GetDescontovlr());
    Para.SetAliqipi(De.GetAliqipi());
    Para.SetOutrasdespesas(De.GetOutrasdespesas());
    Para.SetOutrasdespesasperc(De.GetOutrasdespesasperc());
    Para.SetFreteperc(De.GetFreteperc());
    Para.SetFretevlr(De.GetFretevlr());
    Para.SetIcmsfreteperc(De.GetIcmsfreteperc());
    Para.SetFinanceiro(De.GetFinanceiro());
    Para.SetDificms(De.GetDificms());
    Para.SetCondicoes(De.GetCondicoes());
}

// Values are compared exactly, with no tolerance, so the smallest difference in a stored double
// counts as a change.
bool TCalculoCustoBO::FigurasDiferentes(const TCompprod& A, const TCompprod& B)
{
    return A.GetPreconf() != B.GetPreconf() || A.GetDescontoperc() != B.GetDescontoperc()
           || A.GetDescontovlr() != B.GetDescontovlr() || A.GetAliqipi() != B.GetAliqipi()
           || A.GetOutrasdespesas() != B.GetOutrasdespesas()
           || A.GetOutrasdespesasperc() != B.GetOutrasdespesasperc() || A.GetFreteperc() != B.GetFreteperc()
           || A.GetFretevlr() != B.GetFretevlr() || A.GetIcmsfreteperc() != B.GetIcmsfreteperc()
           || A.GetFinanceiro() != B.GetFinanceiro() || A.GetDificms() != B.GetDificms()
           || A.GetCondicoes() != B.GetCondicoes();
}

std::unique_ptr<TCompprod> TCalculoCustoBO::RetornaCusto(const QString& CodProd, const QString& CodEmpresa)
{
    return TCompprodDaoImpl(conexao_).RetornaPrimeiroCompprod(CodProd, CodEmpresa);
}

bool TCalculoCustoBO::PodeAlterarPreco(const QString& Usuario, int Nivel)
{
    QString niveis = TConsultasCusto(conexao_).RetornaPrecosAAlterar(Usuario);
    // An unknown user and a blank list look alike here, and both get every level.
    if (niveis.trimmed().isEmpty())
        niveis = QStringLiteral("1/2/3/4/C");
    // Level 5 is listed as "C", the others by their digit: with "1/3/C", levels 1, 3 and 5 pass
    // and 2 and 4 do not.
    const QString marca = Nivel == 5 ? QStringLiteral("C") : QString::number(Nivel);
    return niveis.contains(marca);
}

bool TCalculoCustoBO::GravaCusto(const QString& CodProd, const QString& CodEmpresa, double Custo,
                                 const TCompprod& Figuras, const QDateTime& Dia)
{
    TCompprodDaoImpl dao(conexao_);
    const auto daFilial = dao.RetornaPrimeiroCompprod(CodProd, CodEmpresa);
    if (!daFilial)
        return false;
    // Decided once, before anything is written, against the row of CodEmpresa; the answer then
    // governs the date on the rows of all branches written.
    const bool alterado = FigurasDiferentes(Figuras, *daFilial);
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    const bool integrado = parafat && parafat->GetPrecocustoint() == QLatin1String("S");
    const auto paracad = TParametrosBO::getInstancia()->RetornaParacad();
    const bool comLog = paracad && paracad->GetUsarlog() == QLatin1String("S");
    const QStringList filiais = integrado ? dao.RetornaFiliaisDoProduto(CodProd) : QStringList{CodEmpresa};
    conexao_->ExecutarEmTransacao([&] {
        for (const QString& f : filiais) {
            // The whole row is read again inside the transaction, so columns outside the
            // calculation keep their current values; a branch without a row is passed over.
            auto linha = dao.RetornaPrimeiroCompprod(CodProd, f);
            if (!linha)
                continue;
            if (alterado)
                linha->SetDatacustocalc(Dia);
            // The cost is written even when the figures are unchanged; only the date above depends
            // on them.
            linha->SetPrecocusto(Custo);
            CopiaFiguras(Figuras, *linha);
            dao.AtualizarCustoCalculado(*linha);
            if (comLog) {
                TLogBO::getInstancia()->RegistraLog(
                    QStringLiteral("PRODUTO"), CodEmpresa + CodProd,
                    (integrado ? QStringLiteral("Gravando preco de custo Integrado: ")
                               : QStringLiteral("Gravando preço de custo: "))
                        + textoCusto(Custo),
                    2);
            }
            if (ValoresSistema().UsaIntegracao) {
                // The integration program learns of every row changed: the
                // row as it now stands, keyed "product;branch;grade;" (the
                // data set keeps the name "CompProd" its messages give).
                PGravaMvIntegLinha(conexao_, QStringLiteral("CompProd"),
                                   {{QStringLiteral("CODPROD"), linha->GetCodprod()},
                                    {QStringLiteral("CODEMPRESA"), linha->GetCodempresa()},
                                    {QStringLiteral("CODGRADE"), linha->GetCodgrade()}},
                                   QStringLiteral("A"), QStringLiteral("COMPPROD"), QStringLiteral(";"));
            }
        }
    });
    return true;
}
