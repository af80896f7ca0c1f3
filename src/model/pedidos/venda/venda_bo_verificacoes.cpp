// The sums and checks of a sale: the items a save writes, and what the
// invoice screens run before billing (volumes, gross weight, the benefit
// codes of the items and the tax profile of a product for an operation).
// They read and change nothing.
#include "model/pedidos/venda/venda_bo.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/interface/relatorios/lista_inconsistencias.h"
#include "model/impostos/beneficios/codigo_beneficio_controller.h"
#include "model/impostos/beneficios/filial_tributaria.h"
#include "model/impostos/perfil/consultas_perfil_imposto.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/unidades/unidade_bo.h"
#include "model/produto/unidades/unidades.h"
#include "params/gerais/paradiv.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "params/faturamento/perfilimposto_config.h"

#include <QHash>
#include <optional>

namespace {

// A value of an item's product brought to the item's unit: divided by the
// unit's factor ("D") or multiplied by it when the item is sold in another
// registered unit than the product's exit unit. Units are read once per
// check.
class TConversaoUnidadeVenda {
public:
    // Valor comes back unchanged when the item has no product, is sold in the product's exit unit
    // or names a unit that is not registered. With a "D" unit of factor 12, a value of 24 becomes
    // 2; with any other flag it becomes 288.
    double Converte(const TItem& Item, double Valor)
    {
        const TProduto* produto = Item.GetProduto().get();
        if (!produto || Item.GetUnidade() == produto->GetUnidadesaida())
            return Valor;
        // The reference points into the cache, where a later insertion may move the entry, so it
        // must be used before the next call to buscar.
        const std::optional<std::pair<QString, double>>& unidade = buscar(Item.GetUnidade());
        if (!unidade)
            return Valor;
        return unidade->first == QLatin1String("D") ? Valor / unidade->second : Valor * unidade->second;
    }

private:
    const std::optional<std::pair<QString, double>>& buscar(const QString& Unidade)
    {
        auto i = unidades_.find(Unidade);
        if (i == unidades_.end()) {
            // An unregistered unit is stored too, as an empty optional, so that the next item with
            // the same unit does not look it up again.
            std::optional<std::pair<QString, double>> u;
            if (const auto lida = TUnidadeBO::getInstancia()->RetornaUnidade(Unidade))
                u = std::make_pair(lida->GetMultdivide(), lida->GetFatorconversao());
            i = unidades_.insert(Unidade, u);
        }
        return *i;
    }

    QHash<QString, std::optional<std::pair<QString, double>>> unidades_;
};

// Every item of every sale of the list (sales without items skipped), or of
// the one sale.
template <typename F>
void paraCadaItemVenda(const TColVendaNF* Vendas, const TVendaNF* VendaNF, F Acao)
{
    // A null sale is passed over like one without items, so a call with both pointers null runs
    // Acao for nothing.
    const auto itensDe = [&](const TVenda* Venda) {
        if (!Venda || !Venda->vItens)
            return;
        for (const std::shared_ptr<TItem>& item : Venda->vItens->Itens())
            Acao(*item);
    };
    // The list wins when both arguments are given; VendaNF is then ignored.
    if (Vendas) {
        for (int i = 0; i < Vendas->Count(); ++i)
            itensDe(Vendas->GetItem(i));
    } else {
        itensDe(VendaNF);
    }
}

// Gives an empty string when the item has no taxes or no ICMS, so callers can cut the result
// without testing it first.
QString cstCompletoItemVenda(TItem& Item)
{
    const auto& impostos = Item.GetImpostos();
    return impostos && impostos->GetICMS() ? impostos->GetICMS()->GetCST() : QString();
}

}  // namespace

// Each quantity is brought to the exit unit first and only then divided by the product's multiple,
// so the multiple is taken as counted in exit units. The sum is not rounded: 30 exit units with a
// multiple of 12 add 2.5 volumes.
double TVendaBO::RetornaQuantidadeVolumes(const TVenda& Venda)
{
    if (!Venda.vItens)
        return 0;
    const auto paranf = TParametrosBO::getInstancia(conexao_)->RetornaParanf();
    // Without billing parameters the quantities are summed undivided, as when the parameter is not
    // "S".
    const bool porMultiplo = paranf && paranf->GetVolumeMultiplo() == QLatin1String("S");
    TConversaoUnidadeVenda conversao;
    double volumes = 0;
    for (const std::shared_ptr<TItem>& item : Venda.vItens->Itens()) {
        double quantidade = conversao.Converte(*item, item->GetQuantidade());
        const TProduto* produto = item->GetProduto().get();
        // A multiple of zero or less leaves the quantity whole, which also keeps the division away
        // from zero.
        if (porMultiplo && produto && produto->GetMultiplo() > 0)
            quantidade /= produto->GetMultiplo();
        volumes += quantidade;
    }
    return volumes;
}

// Here the product's weight is converted, not the quantity, giving the weight of one unit as sold.
// With a weight of 6, a "D" unit of factor 12 and a quantity of 24, the item adds 6 / 12 * 24 =
// 12. Items without a product add nothing.
double TVendaBO::RetornaPesoTotal(const TVendaNF& VendaNF)
{
    if (!VendaNF.vItens)
        return 0;
    TConversaoUnidadeVenda conversao;
    double peso = 0;
    for (const std::shared_ptr<TItem>& item : VendaNF.vItens->Itens()) {
        const TProduto* produto = item->GetProduto().get();
        if (produto)
            peso += conversao.Converte(*item, produto->GetPeso()) * item->GetQuantidade();
    }
    return peso;
}

// Returns false when at least one item needs a benefit code and has none. It does not stop at the
// first such item: each one is added to the inconsistency list, so the user sees them together.
bool TVendaBO::ValidaCodigoBeneficio(const TColVendaNF* Vendas, const TVendaNF* VendaNF)
{
    TParametrosBO& parametros = *TParametrosBO::getInstancia(conexao_);
    const QString uf = TFilialTributaria::DaSessao(parametros).Sigla;
    const QString semCodigo = parametros.RetornaParaDiv(QStringLiteral("UF_INFO_SEM_CBENEF"))->GetCampoString().trimmed();
    // QString::contains is true for an empty text, so without the first test a branch with no
    // state would count as one listed in the parameter.
    const bool ufSemCodigo = !uf.isEmpty() && semCodigo.contains(uf);
    TCodigoBeneficioController* beneficios = TCodigoBeneficioController::get();
    const QString obrigatorio = Vendas ? QStringLiteral(" é obrigatório informar o código de benefício fiscal para o CST informado ")
                                       : QStringLiteral(" é obrigatório informar o código de benefício fiscal para o CST ");
    bool valido = true;
    paraCadaItemVenda(Vendas, VendaNF, [&](TItem& Item) {
        const QString completo = cstCompletoItemVenda(Item);
        // Drops the first character of the full CST and keeps up to three after it: "060" gives
        // "60" and "0102" gives "102". The lookups take this short form, while the messages show
        // the full one.
        const QString cst = completo.mid(1, 3);
        // In the states listed in the parameter, CST 90 is exempt from the check. The return
        // leaves only the lambda, so the walk goes on with the next item.
        if (ufSemCodigo && cst == QLatin1String("90"))
            return;
        // A code is demanded only where the state and CST have an enabled configuration; with
        // none, or a disabled one, the item passes.
        const auto config = beneficios->RetornaConfiguracao(uf, cst);
        if (!config || !config->GetHabilitado())
            return;
        const TProduto* produto = Item.GetProduto().get();
        const QString codprod = produto ? produto->GetCodprod() : QString();
        // A record whose code is blank counts as no code at all, and the item is reported.
        if (const auto codigo = beneficios->RetornaCodigo(uf, codprod, cst);
            codigo && !codigo->GetCodigobeneficio().isEmpty())
            return;
        listaInconsistencias::Adicionar(
            codprod, produto ? produto->GetDescricao() : QString(),
            QStringLiteral("CST: ") + completo + QStringLiteral(" não foi informado código de benefício."),
            QStringLiteral("De acordo com a Nota Técnica 2019.001, para emissão do documento fiscal para o estado ") + uf +
                QStringLiteral("\r") + obrigatorio + QStringLiteral("(") + completo + QStringLiteral(").") +
                QStringLiteral("\r\r") +
                QStringLiteral("O conjunto de códigos de benefícios de cada produto poderá ser informado/alterado ") +
                QStringLiteral("manualmente ") + QStringLiteral("\r") +
                QStringLiteral("no cadastro de produtos -> aba dados tributários -> ") +
                QStringLiteral("dados principais -> códigos de benefícios."),
            2);
        valido = false;
    });
    return valido;
}

// Uses the same lookup as ValidaCodigoBeneficio, but reports the codes that were found and skips
// items without one. It consults neither the state and CST configuration nor the CST 90 exemption,
// so it may list a code for an item that the check would not demand one for.
void TVendaBO::ListaCodigosBeneficio(const TColVendaNF* Vendas, const TVendaNF* VendaNF)
{
    TParametrosBO& parametros = *TParametrosBO::getInstancia(conexao_);
    const QString uf = TFilialTributaria::DaSessao(parametros).Sigla;
    TCodigoBeneficioController* beneficios = TCodigoBeneficioController::get();
    paraCadaItemVenda(Vendas, VendaNF, [&](TItem& Item) {
        const QString completo = cstCompletoItemVenda(Item);
        const TProduto* produto = Item.GetProduto().get();
        const QString codprod = produto ? produto->GetCodprod() : QString();
        const auto codigo = beneficios->RetornaCodigo(uf, codprod, completo.mid(1, 3));
        if (!codigo || codigo->GetCodigobeneficio().isEmpty())
            return;
        listaInconsistencias::Adicionar(codprod, produto ? produto->GetDescricao() : QString(),
                                        QStringLiteral("CST: ") + completo + QStringLiteral(" - ") +
                                            QStringLiteral("Código de benefício: ") + codigo->GetCodigobeneficio(),
                                        QStringLiteral("Não há detalhes para exibir."), 0);
    });
}

// A product fails only when it has profiles but none for the operation: counts of 2 and 0 give
// false, while 2 and 1, or 0 and 0, give true. A product with no profile at all therefore passes.
bool TVendaBO::ValidaPerfilImpostoOperacao(const QString& Codempresa, const QString& Codprod, const QString& Codoper)
{
    // With the obligation switched off, the answer is true without counting anything.
    if (!TParametrosBO::getInstancia(conexao_)->RetornaPerfilImpostoConfig()->GetObrigaPerfilImposto())
        return true;
    int perfil = 0;
    int operacao = 0;
    TConsultasPerfilImposto(conexao_).ContaPerfisProduto(Codempresa, Codprod, Codoper, perfil, operacao);
    return !(perfil > 0 && operacao == 0);
}

// Throws at the first bad item, naming its sequence and product, so later items are not examined.
// Returning normally means that no checked item failed.
void TVendaBO::ValidaItens(const TVenda& Venda)
{
    if (!Venda.vItens)
        return;
    for (const auto& item : Venda.vItens->Itens()) {
        // Only items marked as changed and in one of these two statuses are checked; the others
        // pass with whatever quantity and price they hold.
        if (!item->GetAlterado() || (item->GetStatus() != tsAtivo && item->GetStatus() != tsAlterado))
            continue;
        QString erro;
        // Written as a negation so that a NaN quantity is refused along with zero and negative
        // ones. A price of zero is accepted; only a negative one is an error.
        if (!(item->GetQuantidade() > 0))
            erro = QStringLiteral("a quantidade deve ser maior que zero.");
        else if (item->GetPrecoVenda() < 0)
            erro = QStringLiteral("o preço não pode ser negativo.");
        if (!erro.isEmpty())
            throw Exception(QStringLiteral("Item %1, produto %2: ")
                                .arg(item->GetSequencial())
                                .arg(TProduto::CodprodDe(item->GetProduto().get()))
                            + erro);
    }
}
