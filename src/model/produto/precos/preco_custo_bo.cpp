/*
 * Works out purchase costs and writes them to COMPPROD. Both writing methods look up the row of
 * the product, branch and grade first, run their steps inside one transaction block, record the
 * new cost in the audit log when the settings ask for it, and turn a failure into an error with
 * their own text. Restoring an earlier cost also asks the movement source for that cost and may
 * recompute the product's profits from it. That source is the one state the object keeps between
 * calls.
 */
#include "model/produto/precos/preco_custo_bo.h"

#include "core/conexao/conexao.h"
#include "core/texto/avaliador_formula.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/comum/falha_produto.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/estoque/movimento/ultimo_movimento_mvgeral.h"
#include "model/produto/precos/ultimo_movimento_estoque.h"
#include "params/gerais/paracad.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/faturamento/paranf.h"
#include "refdata/auditoria/log_bo.h"

#include <QLocale>

namespace {

// The grade code that stands for a product without grade; it is left out of the message on missing
// costs.
const QString kCustoSemGrade = QStringLiteral("0000");

bool custoComLog()
{
    const auto paracad = TParametrosBO::getInstancia()->RetornaParacad();
    return paracad && paracad->GetUsarlog() == QLatin1String("S");
}

// The audit key of a cost: branch, product, a bar and the cost.
QString chaveCusto(const QString& CodEmpresa, const QString& CodProd, double Custo)
{
    // The C locale and the shortest form keep the key the same on every machine: branch 01,
    // product 123 and cost 1234.5 give "01123|1234.5", with a point and no thousands separator.
    return CodEmpresa + CodProd + QLatin1Char('|')
           + QLocale::c().toString(Custo, 'f', QLocale::FloatingPointShortest);
}

}  // namespace

TPrecoCustoBO* TPrecoCustoBO::getInstancia()
{
    static TPrecoCustoBO instancia;
    return &instancia;
}

void TPrecoCustoBO::DefinirMovimentosEstoque(std::shared_ptr<IUltimoMovimentoEstoque> Movimentos)
{
    movimentos_ = std::move(Movimentos);
}

double TPrecoCustoBO::CalculaCustoUnitario(double PrecoUnitario, double Quantidade, double Frete,
                                           double OutrasDespesas, double Seguro, double TotalProdutos,
                                           double TotalIPI) const
{
    // Both values are divisors below; without this test a floating-point division would quietly
    // give an infinite or undefined cost.
    if (Quantidade == 0 || TotalProdutos == 0)
        throw formula::EZeroDivide();
    // The line's share of the goods total, kept in long double so that rounding to double happens
    // once, at the end. With a price of 10, a quantity of 5, a goods total of 200 and charges of
    // 40, the share is 50 / 200 = 0.25, the line bears 10, each unit 2, and the cost is 12.
    const long double parte = static_cast<long double>(PrecoUnitario) * Quantidade / TotalProdutos;
    return static_cast<double>(PrecoUnitario
                               + (parte * (static_cast<long double>(Frete) + OutrasDespesas + Seguro + TotalIPI))
                                     / Quantidade);
}

bool TPrecoCustoBO::GravaPrecoCusto(const QString& CodEmpresa, const QString& CodGrade, const QString& CodProd,
                                    double PrecoCusto)
{
    try {
        TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();
        conexao->ExecutarEmTransacao([&] {
            TCompprodDaoImpl dao(conexao);
            auto linha = dao.RetornaCompprod(CodProd, CodEmpresa, CodGrade);
            // This leaves only the lambda, so the method still goes on to return true.
            if (!linha)
                return;
            linha->SetPrecocusto(PrecoCusto);
            dao.AtualizarPrecoCusto(linha->GetCodprod(), linha->GetCodgrade(), linha->GetCodempresa(),
                                    linha->GetPrecocusto());
            if (custoComLog()) {
                // Called inside the transaction block, so an exception from the log makes the
                // whole call fail instead of being passed over.
                TLogBO::getInstancia()->RegistraLog(QStringLiteral("COMPPROD"),
                                                    chaveCusto(CodEmpresa, CodProd, PrecoCusto),
                                                    QStringLiteral("Grava Preco Custo"), 2);
            }
        });
        return true;
    } catch (const std::exception& e) {
        produto::Falhar(QStringLiteral("Falha ao recalcular preco de custo dos itens."), e);
    }
}

bool TPrecoCustoBO::RetornaPrecoCustoAnterior(const QString& CodEmpresa, const QString& TipoMov,
                                              const QString& TipoAgente, const QDateTime& DataMovimento,
                                              TProduto& Produto, const QString& CodGrade, QString& Mensagem)
{
    try {
        TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();
        // The text grows in a copy, so a call that fails leaves the caller's Mensagem as it was.
        QString mensagem = Mensagem;
        conexao->ExecutarEmTransacao([&] {
            TCompprodDaoImpl dao(conexao);
            const QString codprod = Produto.GetCodprod();
            // The row serves only as an existence check. Without it neither the message nor the
            // profits are touched.
            if (!dao.RetornaCompprod(codprod, CodEmpresa, CodGrade))
                return;
            // The default source is created on first need and kept for later calls. Setting
            // nullptr through DefinirMovimentosEstoque leads back here.
            if (!movimentos_)
                movimentos_ = std::make_shared<TUltimoMovimentoMvgeral>();
            TParametrosBO* parametros = TParametrosBO::getInstancia();
            const std::optional<double> custo = movimentos_->PrecoCustoUltimoMovimento(
                codprod, CodGrade, CodEmpresa, TipoMov, TipoAgente, DataMovimento);
            if (custo) {
                const auto paranf = parametros->RetornaParanf();
                const bool todasGrades = paranf && paranf->GetAtualizatodasgrades() == QLatin1String("S");
                // An empty grade widens the update from the given grade to all grades of the
                // product in the branch.
                dao.AtualizarPrecoCusto(codprod, todasGrades ? QString() : CodGrade, CodEmpresa, *custo);
                if (custoComLog()) {
                    TLogBO::getInstancia()->RegistraLog(QStringLiteral("COMPPROD"),
                                                        chaveCusto(CodEmpresa, codprod, *custo),
                                                        QStringLiteral("Preco Custo Anterior"), 2);
                }
            } else {
                // No earlier cost was found, so the cost in COMPPROD stays as it is and the
                // product is only reported: product 123 with grade 0005 adds " Cód.: 123 | Grade.:
                // 0005; ".
                mensagem += QStringLiteral(" Cód.: ") + codprod;
                if (!CodGrade.isEmpty() && CodGrade != kCustoSemGrade)
                    mensagem += QStringLiteral(" | Grade.: ") + CodGrade;
                mensagem += QStringLiteral("; ");
            }
            const auto parafat = parametros->RetornaParafat();
            if (parafat && parafat->GetCalctxlucro() == QLatin1String("S")) {
                // Profit over the restored cost: (price / cost - 1) x 100.
                const double c = custo.value_or(0);
                // A missing cost has become 0 above, so this one test covers missing, zero and
                // negative costs and avoids the division. A price of 150 over a cost of 120 gives
                // (1.25 - 1) x 100 = 25.
                auto lucro = [c](double Preco) { return c > 0 ? (Preco / c - 1) * 100 : 0.0; };
                Produto.SetLucro(lucro(Produto.GetPreco()));
                Produto.SetLucro2(lucro(Produto.GetPreco2()));
                Produto.SetLucro3(lucro(Produto.GetPreco3()));
                Produto.SetLucro4(lucro(Produto.GetPreco4()));
                TProdutoDaoImpl(conexao).AtualizaProduto(Produto);
            }
        });
        // Handed over only once the transaction block has ended without an exception.
        Mensagem = mensagem;
        return true;
    } catch (const std::exception& e) {
        produto::Falhar(QStringLiteral("Falha ao retornar preço de custo do item.\r"), e);
    }
}
