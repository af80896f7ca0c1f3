/*
 * Checks whether the approximate tax data of items or of a single product exists and is still in
 * force on the session's movement date. Both checks first need the parameter row in paranf_, then
 * gather two flags, missing data and expired data, and hand them to conclui, which decides what
 * the user sees. The date of the last expiry warning is written back to that row, and this is what
 * keeps the warning from coming again on the same movement date. The results travel through the
 * shared inconsistency list and the messages, as the return value is 1 on every path.
 */
#include "model/fiscal/emissao/ibpt_controller.h"

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/datas/datas.h"
#include "core/db/sql_connection.h"
#include "core/interface/relatorios/lista_inconsistencias.h"
#include "core/funcoes/message_util.h"
#include "core/texto/formato_br.h"
#include "model/impostos/codigos/cargatrib_dao.h"
#include "model/impostos/codigos/classificacao/clasfisc.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/codigos/registro_cargatrib.h"
#include "model/impostos/tributos/trib_aproximados.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/produto_bo.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/paranf.h"

namespace {

// The static is created on first use and is shared by get and destruirInstancia.
std::unique_ptr<TIBPTController>& instanciaIbpt()
{
    static std::unique_ptr<TIBPTController> instancia;
    return instancia;
}

// The whole text must be an integer: "84713012" gives 84713012, while "8471.30.12" or an empty
// text gives 0.
int ncmComoInteiroIbpt(const QString& Ncm)
{
    bool ok = false;
    const int valor = Ncm.trimmed().toInt(&ok);
    return ok ? valor : 0;
}

}  // namespace

TIBPTController::TIBPTController()
    : paranfDao_(std::make_unique<TParanfDao>(TConexao::getInstancia()->GetConexao())),
      cargatribDao_(std::make_unique<TCargatribDao>(TConexao::getInstancia()->GetConexao()))
{
}

// Defined here, where the DAO and row types are complete; the header just declares them, and
// unique_ptr needs the full type to delete its object.
TIBPTController::~TIBPTController() = default;

TIBPTController* TIBPTController::get()
{
    // Plain new is used because the constructor is private and std::make_unique could not reach
    // it.
    std::unique_ptr<TIBPTController>& i = instanciaIbpt();
    if (!i)
        i.reset(new TIBPTController());
    return i.get();
}

// Pointers obtained earlier from get become invalid. The next get builds a new controller, which
// reads the parameters afresh.
void TIBPTController::destruirInstancia()
{
    instanciaIbpt().reset();
}

void TIBPTController::leParanf()
{
    paranf_ = paranfDao_->Busca();
}

bool TIBPTController::CalculaTributosAproximados()
{
    if (!paranf_)
        leParanf();
    return paranf_ && paranf_->GetCalctributoaprox() == QLatin1String("S");
}

// Does not read the parameters itself: callers load paranf_ first, and a null row counts as
// switched off. The source is compared without regard to case, but the "S" must match exactly.
bool TIBPTController::verificacaoLigada() const
{
    return paranf_ && paranf_->GetCalctributoaprox() == QLatin1String("S")
           && paranf_->GetFontetributoaprox().toUpper() == QLatin1String("IBPT") && paranf_->GetAlertaIBPT();
}

void TIBPTController::faltamDados(const QString& CodProd, const QString& Descricao)
{
    listaInconsistencias::Adicionar(
        CodProd, Descricao, QStringLiteral("Não foram encontrados dados para o cálculo dos tributos aproximados."),
        QStringLiteral("Não foi encontrado dados para o cálculo dos tributos aproximados. \rUtilize a rotina "
                       "Cadastros >> Produtos >> Dados Tributários >> Carga Tributária para realizar o cadastro."),
        1);
}

// Missing data takes precedence over expiry. With Mostrar false nothing is shown and the warning
// date is not changed, so a silent check does not use up the day's warning. Vencido implies that
// paranf_ is loaded, because both callers pass verificacaoLigada before they can set it.
void TIBPTController::conclui(bool Mostrar, bool SemDados, bool Vencido, const QDate& Validade)
{
    if (!Mostrar)
        return;
    if (SemDados) {
        if (listaInconsistencias::Quantidade() > 0)
            listaInconsistencias::Exibir();
        return;
    }
    if (!Vencido)
        return;
    TMessageUtil::MostrarAlerta(
        QStringLiteral("O arquivo de carga tributária com as alíquotas para atendimento à lei da transparência fiscal "
                       "venceu em ")
        + formatoBR::data(Validade) + QStringLiteral(".") + QStringLiteral("\r")
        + QStringLiteral("O cálculo dos tributos aproximados será realizado, porém com dados desatualizados.")
        + QStringLiteral("\r")
        + QStringLiteral("Acesse a rotina Cadastros >> Produtos >> Carga Tributária e clique em \"Atualizar Versão\"."));
    // Once per movement date: the day of this warning is kept.
    paranf_->SetDataAlertaIBPT(TSessao::getInstancia()->RetornaDataMovimento());
    // Saved in the table, so the once-a-day rule also holds after this controller is destroyed.
    paranfDao_->Atualizar(*paranf_);
}

int TIBPTController::VerificaTributosAproximados(TColItens& Itens, bool Mostrar)
{
    // Read again on each call, so a changed parameter or warning date takes effect here; the
    // single-product check reuses the row already kept.
    leParanf();
    if (!verificacaoLigada())
        return 1;
    if (Mostrar)
        listaInconsistencias::Limpar();
    // Dates are compared by day, without the time. Data valid until day 9 is expired for a
    // movement on day 10, yet still good on day 9 itself. With the last warning on day 8 the user
    // is warned; once day 10 is stored, 10 > 10 fails and the same day stays quiet.
    const QDateTime movimento = TSessao::getInstancia()->RetornaDataMovimento();
    const QDateTime ultimoAviso = paranf_->GetDataAlertaIBPT();
    bool semDados = false;
    bool vencido = false;
    QDate validade;
    for (int i = 0; i < Itens.Count(); ++i) {
        TItem* item = Itens.GetItem(i);
        const TProduto* produto = item->GetProduto().get();
        if (!produto || produto->GetTipoprod() == QLatin1String("S"))
            continue;
        const TTribAproximados* aproximados = item->GetImpostos()->GetTributosAproximados();
        if (!aproximados || datas::ehDataZero(aproximados->GetVigenciaFim())) {
            faltamDados(produto->GetCodprod(), produto->GetDescricao());
            semDados = true;
        } else if (aproximados->GetVigenciaFim().date() < movimento.date() && movimento.date() > ultimoAviso.date()) {
            validade = aproximados->GetVigenciaFim().date();
            vencido = true;
            semDados = false;
        }
    }
    conclui(Mostrar, semDados, vencido, validade);
    return 1;
}

int TIBPTController::VerificaTributosAproximadosProduto(const QString& CodProd, const QString& CodEmpresa,
                                                        bool Mostrar)
{
    if (!paranf_)
        leParanf();
    if (!verificacaoLigada() || CodProd.isEmpty())
        return 1;
    if (Mostrar)
        listaInconsistencias::Limpar();
    const std::unique_ptr<TProduto> produto = TProdutoBO::getInstancia()->BuscaProduto(CodProd, true);
    bool semDados = false;
    bool vencido = false;
    QDate validade;
    if (produto && produto->GetTipoprod() != QLatin1String("S")) {
        // The classification the product carries, else the one its code names.
        std::unique_ptr<TClasfisc> lida;
        const TClasfisc* clasfisc = produto->GetClasfisc();
        if (!produto->GetCodclasfis().isEmpty() && (!clasfisc || clasfisc->GetCodclasfis() != produto->GetCodclasfis())) {
            // lida owns the classification read here, so that the plain pointer clasfisc stays
            // valid until the end of the block.
            lida = TProdutoBO::getInstancia()->RetornaClasfisc(produto->GetCodclasfis());
            clasfisc = lida.get();
        }
        // A product without a classification is passed over without an entry in the list, because
        // there is no NCM to search by.
        if (clasfisc && !clasfisc->GetCodclasfis().isEmpty()) {
            // The search takes branch, product type and NCM as a number. The row found replaces
            // the one kept from the previous call, even when the new result is null.
            cargatrib_ = cargatribDao_->RetornarPorTipo(CodEmpresa, produto->GetTipoprod(),
                                                        ncmComoInteiroIbpt(clasfisc->GetCodigoncm()));
            const QDateTime movimento = TSessao::getInstancia()->RetornaDataMovimento();
            if (!cargatrib_ || datas::ehDataZero(cargatrib_->GetVigenciaFim())) {
                faltamDados(produto->GetCodprod(), produto->GetDescricao());
                semDados = true;
            } else if (cargatrib_->GetVigenciaFim().date() < movimento.date()
                       && movimento.date() > paranf_->GetDataAlertaIBPT().date()) {
                validade = cargatrib_->GetVigenciaFim().date();
                vencido = true;
            }
        }
    }
    conclui(Mostrar, semDados, vencido, validade);
    return 1;
}
