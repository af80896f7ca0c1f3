// Sales returns whose origin the header names (one origin order, or an
// invoice of several orders), and the purchase-invoice price of a purchase
// return.

#include "invoicing/entryform/specialdocs/documentos_origem_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/consultas_devolucao_dig_em_nf.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/engine/itens_dig_em_nf_dados.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/estoque/documentos/devolucao_bo.h"
#include "model/estoque/lotes/lotemovbaixa.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

#include <vector>

namespace {

// Compares exactly, without trimming: "S " counts as no.
bool simOrigemUnica(const QString& Valor) { return Valor == QLatin1String("S"); }

}  // namespace

// Switches the number and series fields of an invoice made from several orders. The series has no
// visibility rule of its own and follows the number's label, so the two appear and disappear
// together.
void TDocumentosOrigemDigEmNf::PHabilitaNFVarPed(bool Habilita)
{
    IVisaoDigEmNf& v = m_.Visao();
    for (const char* c : {"CodPedidoDevol", "LbCodPedidoDevol", "lblSerieNfOrigem", "edSerieNfOrigem"})
        v.Habilitar(QLatin1String(c), Habilita);
    v.DefinirTexto(QStringLiteral("LbCodPedidoDevol"), QStringLiteral("Nº Nota Devol."));
    const bool visivel = v.Visivel(QStringLiteral("LbCodPedidoDevol"));
    v.Mostrar(QStringLiteral("lblSerieNfOrigem"), visivel);
    v.Mostrar(QStringLiteral("edSerieNfOrigem"), visivel);
}

// Null means the return does not come from an invoice of several orders, and the checks below then
// pass with nothing to test. Otherwise the pointer belongs to its holder: the checks use it within
// one call and must not delete it.
TDevolucaoBO* TDocumentosOrigemDigEmNf::notaDeVariosPedidos()
{
    const TCdoperc* op = operacao();
    if (!op || !simOrigemUnica(op->GetDevolucaovariospedidos()) || !simOrigemUnica(op->GetDevvenda())
        || texto(QStringLiteral("CodPedidoDevol")).trimmed().isEmpty())
        return nullptr;
    const std::shared_ptr<TDevolucaoBO>& nota = m_.Devolucao().DevolucaoVariosPedidos();
    // Falls back to the shared instance while the return checks hold no object of their own.
    return nota ? nota.get() : TDevolucaoBO::getInstancia();
}

bool TDocumentosOrigemDigEmNf::FValidaPrecoVariosPedidos()
{
    TDevolucaoBO* de = notaDeVariosPedidos();
    if (!de)
        return true;
    TDevolucaoBO& nota = *de;
    // The grade is the first four characters of the combo's text, so an entry starting with "0003"
    // is checked as 0003, whatever follows it.
    if (nota.ValidarPreco(texto(QStringLiteral("CodProd")).trimmed(), texto(QStringLiteral("ComboGrade")).left(4),
                          valor(QStringLiteral("PrecoNf"))))
        return true;
    // The reason is fetched from the same object right after the refusal. The price is then set to
    // zero and focused, while the product stays so that just the price has to be typed again.
    QString mensagem;
    nota.RetornaMensagem(mensagem);
    TMessageUtil::MostrarAlerta(mensagem);
    m_.Visao().DefinirTexto(QStringLiteral("PrecoNf"), formatoBR::numero(0, 2));
    m_.Visao().Focar(QStringLiteral("PrecoNf"));
    return false;
}

// Checks the typed item against the invoice being returned, from whether the product belongs to it
// down to serials, lots and quantities. The first failure ends the checks. Most refusals clear the
// product through PLimpaProdutoDevolucao, but an excessive quantity clears just the quantity.
bool TDocumentosOrigemDigEmNf::FValidaDevolucaoVariosPedidos()
{
    TDevolucaoBO* de = notaDeVariosPedidos();
    if (!de)
        return true;
    TDevolucaoBO& nota = *de;
    const QString codProd = texto(QStringLiteral("CodProd")).trimmed();
    const QString grade = texto(QStringLiteral("ComboGrade")).left(4);
    const double quantidade = valor(QStringLiteral("Quantidade"));
    const QString codPedido = texto(QStringLiteral("CodPedido"));
    // Reads the text at the moment it is called, so it has to be called after the check that
    // failed and before another one runs.
    const auto mensagem = [&] {
        QString texto;
        nota.RetornaMensagem(texto);
        return texto;
    };
    const auto recusa = [&](const QString& Texto, bool Informacao) {
        if (Informacao)
            TMessageUtil::MostrarInformacao(Texto);
        else
            TMessageUtil::MostrarAlerta(Texto);
        PLimpaProdutoDevolucao();
        return false;
    };
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    // The operation is known to exist here, since notaDeVariosPedidos answers null without one.
    const bool atualiza = simOrigemUnica(operacao()->GetAtualest());
    // Serial control applies when the parameter, the product and the stock update of the operation
    // are all "S"; lot control below follows the same rule. An operation that leaves stock alone
    // skips both, even for a product under control.
    const bool series = parafat && simOrigemUnica(parafat->GetControleserie()) &&
                        simOrigemUnica(m_.Itens().Produto().value(QStringLiteral("CONTROLESERIE")).toString()) &&
                        atualiza;
    const bool lotes = parafat && simOrigemUnica(parafat->GetControlelote()) &&
                       simOrigemUnica(m_.Itens().Produto().value(QStringLiteral("CONTROLELOTE")).toString()) &&
                       atualiza;

    // Comes first, so that the tests after it ask about a product the invoice really holds.
    if (!nota.ProdutoPertenceNota(codProd, grade)) {
        QString texto;
        TDevolucaoBO::RetornaMensagemPadrao(1, texto);
        return recusa(texto, true);
    }
    if (m_.Itens().Produto().value(QStringLiteral("TIPOPROD")).toString() == QLatin1String("S"))
        return recusa(QStringLiteral("Não é possível realizar a devolução de um serviço."), false);
    // A missing selection counts as zero serials, so the check still runs and can refuse it.
    if (series
        && !nota.ValidarSeriaisDisponiveis(codProd, quantidade, m_.SeriaisSel() ? m_.SeriaisSel()->size() : 0))
        return recusa(mensagem(), false);
    // A product under lot control needs at least one lot taken out by the invoice; the standard
    // text carries a %s that receives the product code.
    if (lotes) {
        const auto baixados = nota.RetornaLotesBaixados(codProd);
        if (!baixados || baixados->Count() == 0) {
            QString texto;
            TDevolucaoBO::RetornaMensagemPadrao(14, texto);
            return recusa(texto.replace(QStringLiteral("%s"), codProd), false);
        }
    }
    // The one refusal that keeps the product: the quantity goes to zero and takes the focus, so
    // the user can type a smaller one.
    if (!nota.ValidarQuantidadeDisponivel(codProd, grade, quantidade, codPedido)) {
        TMessageUtil::MostrarAlerta(mensagem());
        m_.Visao().DefinirTexto(QStringLiteral("Quantidade"), formatoBR::numero(0, 2));
        m_.Visao().Focar(QStringLiteral("Quantidade"));
        return false;
    }
    // Asked for a new item alone; an item being changed already belongs to this return and skips
    // this test.
    if (m_.Quadro().OpcaoItem() == QLatin1String("I") &&
        !nota.ValidarTotalmenteDevolvido(codProd, grade, quantidade, codPedido))
        return recusa(mensagem(), false);
    if (series && nota.QuantidadeSeriaisNota(codProd) == 0) {
        QString texto;
        TDevolucaoBO::RetornaMensagemPadrao(13, texto);
        return recusa(texto, false);
    }
    return true;
}

// Puts the item entry back to its empty state after a refusal: the fields, the current item, the
// selected serials and the extra descriptions go together, so that nothing of the refused product
// reaches the next one.
void TDocumentosOrigemDigEmNf::PLimpaProdutoDevolucao()
{
    IVisaoDigEmNf& v = m_.Visao();
    // Clears the pending key first, so that an Enter still remembered does not set off a field
    // exit while the entry is being emptied.
    m_.Quadro().DefinirUltimaTecla(0);
    m_.Itens().PCamposLimpaItem();
    m_.Itens().PCamposNaoEnabledItem();
    m_.VendaNF().DefinirItemAtual(nullptr);
    m_.SeriaisSel().reset();
    v.DefinirTexto(QStringLiteral("CodProd"), QString());
    v.DefinirTexto(QStringLiteral("MostraProduto"), QString());
    m_.Itens().DefinirSegundaDescricao({});
    m_.Itens().DefinirTerceiraDescricao({});
    if (v.Habilitado(QStringLiteral("BtIncItem")) && v.Visivel(QStringLiteral("BtIncItem")))
        v.Focar(QStringLiteral("BtIncItem"));
}

// True from the second match of product and grade on. Grades are compared through gradeDoItem, not
// by the raw code: with lines kept under 0001, 0001 and 0002, asking for 0001 counts two and gives
// true, while 0002 counts one and gives false.
bool TDocumentosOrigemDigEmNf::FItemRepetido(const QList<std::shared_ptr<TItem>>& Itens, const QString& CodProd,
                                             const QString& CodGrade)
{
    int vezes = 0;
    for (const std::shared_ptr<TItem>& item : Itens)
        if (item->GetProduto() && item->GetProduto()->GetCodprod() == CodProd && gradeDoItem(*item) == CodGrade)
            ++vezes;
    return vezes > 1;
}

// Ties the typed product to a line of the origin order by storing that line's ID_ITEM, and asks
// the user when several lines share the product and grade.
void TDocumentosOrigemDigEmNf::PEscolheItemOrigemRepetido()
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString tipoDevol = texto(QStringLiteral("TipoPedidoDevol")).trimmed();
    const QString pedidoDevol = texto(QStringLiteral("CodPedidoDevol")).trimmed();
    // An origin line other than 0 means the choice was already made, so the user is not asked a
    // second time for the same item.
    if (!devolucaoVenda() || porItem() || tipoDevol.isEmpty() || pedidoDevol.isEmpty() ||
        m_.Itens().IdItemOrigem() != 0)
        return;
    const QString codProd = texto(QStringLiteral("CodProd")).trimmed();
    // The lines of the origin order holding the product (never of a
    // cancelled order or cancelled lines), with what decides the grade each line is kept under.
    TSQLQuery q(m_.Conexao());
    TConsultasDevolucaoDigEmNf(m_.Conexao())
        .AbreLinhasDoProdutoNaOrigem(q, sessaoAtual::codigoFilial(), tipoDevol, pedidoDevol, codProd);
    // This list and linhas grow together, one entry of each per row, and are matched by index
    // further down; a row skipped in one must be skipped in the other.
    QList<std::shared_ptr<TItem>> itens;
    // The lines as the repeated-items window shows them.
    std::vector<std::unique_ptr<TPedidoi>> linhas;
    int tipoGrade = 0;
    for (; !q.Eof(); q.Next()) {
        const auto valor = [&](const char* Campo) -> TField& { return q.FieldByName(QLatin1String(Campo)); };
        auto produto = std::make_shared<TProduto>();
        produto->SetCodprod(codProd);
        produto->SetDescricao(valor("DESCRICAO").AsString());
        produto->SetGrade(q.FieldByName(QStringLiteral("GRADE")).AsInteger());
        produto->SetControlelote(q.FieldByName(QStringLiteral("CONTROLELOTE")).AsString());
        produto->SetControleserie(q.FieldByName(QStringLiteral("CONTROLESERIE")).AsString());
        // Called once grade, lot and serial control are set, and before the grade is read back on
        // the next line.
        produto->AtualizarTipoEstoque();
        // Each row overwrites this, which does no harm because all of them describe the same
        // product.
        tipoGrade = produto->GetGrade();
        auto item = std::make_shared<TItem>();
        item->SetProduto(produto);
        item->SetIdItem(q.FieldByName(QStringLiteral("ID_ITEM")).AsInteger());
        item->SetCodGrade(q.FieldByName(QStringLiteral("CODGRADE")).AsString());
        itens << item;
        auto l = std::make_unique<TPedidoi>();
        l->SetId_Item(item->GetIdItem());
        l->SetCodprod(codProd);
        l->SetCodgrade(item->GetCodGrade());
        l->SetUnidadesaida(valor("UNIDADESAIDA").AsString());
        l->SetQuantidade(valor("QUANTIDADE").AsFloat());
        l->SetPrecounit(valor("PRECOUNIT").AsFloat());
        l->SetDescontovlr(valor("DESCONTOVLR").AsFloat());
        l->SetAliqipi(valor("ALIQIPI").AsFloat());
        l->SetAliqicm(valor("ALIQICM").AsFloat());
        l->SetAliqiss(valor("ALIQISS").AsFloat());
        l->SetCodtribut(valor("CODTRIBUT").AsString());
        l->SetCodcsosn(valor("CODCSOSN").AsString());
        l->SetCfop(valor("CFOP").AsString());
        l->SetTotalitem(valor("TOTALITEM").AsFloat());
        linhas.push_back(std::move(l));
    }
    // Closed before the selection window opens, as the lists already hold what is needed.
    q.Close();
    if (itens.isEmpty())
        return;
    if (FItemRepetido(itens, codProd, m_.Itens().GradeAtual())) {
        QList<IDialogosDigEmNf::TItemRepetido> repetidos;
        // Offers just the lines of the current grade; the index that finds the item also finds its
        // display line in linhas.
        for (qsizetype i = 0; i < itens.size(); ++i)
            if (gradeDoItem(*itens[i]) == m_.Itens().GradeAtual())
                repetidos << itensDigEmNf::itemRepetido(*linhas[static_cast<size_t>(i)], itens[i]->GetProduto().get());
        const std::optional<int> escolhido = TMotorDigEmNf::Dialogos().SelecionaItemRepetido(
            codProd, repetidos,
            QStringLiteral("ATENÇÃO: Há mais de uma ocorrência para o item digitado no pedido de origem."));
        if (escolhido) {
            m_.Itens().DefinirIdItemOrigem(*escolhido);
        } else {
            // Giving up the choice drops the product altogether, since the origin line would stay
            // unknown. The last key is cleared as well, so that the Enter that led here is not
            // handled again.
            for (const char* c : {"CodProd", "MostraProduto", "SegundaDesc", "ComboGrade"})
                v.DefinirTexto(QLatin1String(c), QString());
            m_.Itens().DefinirSegundaDescricao({});
            m_.Itens().DefinirTerceiraDescricao({});
            if (v.Habilitado(QStringLiteral("CodProd")) && v.Visivel(QStringLiteral("CodProd")))
                v.Focar(QStringLiteral("CodProd"));
            m_.Quadro().DefinirUltimaTecla(0);
            return;
        }
    } else {
        m_.Itens().DefinirIdItemOrigem(itens.first()->GetIdItem());
    }
    // Comes after the comparisons above, which need the grade as typed; setting 0000 earlier would
    // change which lines count as repeated.
    if (tipoGrade == 2)
        m_.Itens().DefinirGradeAtual(QStringLiteral("0000"));
}

// Answers 0 when the invoice has no such item, so a caller cannot tell that from an item priced at
// zero. With more than one match the user is told, and the price that was read is still returned.
double TDocumentosOrigemDigEmNf::FPrecoNotaEntrada(const QString& CodEmpresa, const QString& NumeroNF,
                                                   const QString& CodGrade, const QString& CodProd,
                                                   const QString& CodCliente)
{
    const auto nota =
        TConsultasDevolucaoDigEmNf(m_.Conexao()).PrecoNotaEntrada(CodEmpresa, NumeroNF, CodGrade, CodProd, CodCliente);
    if (!nota)
        return 0;
    if (nota->MaisDeUm)
        TMessageUtil::MostrarInformacao(QStringLiteral("Atenção!\rFoi identificado mais de um item na nota fiscal de "
                                                       "entrada\r com o mesmo código de produto informado."));
    return nota->Preco;
}
