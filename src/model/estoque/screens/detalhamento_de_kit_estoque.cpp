// Stock of the kit detail dialog: the stock check of the whole kit with its
// reactions and the release password, open grades, the lots and serials of
// each component (picked here or stored with a kit line), the checks at OK
// and the layout of the "Complementos" tab.
#include "model/estoque/screens/detalhamento_de_kit.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/funcoes/message_util.h"
#include "core/interface/pesquisa/modelo_client_data_set.h"
#include "core/screens/num_edit.h"
#include "core/screens/rotinas_tela.h"
#include "core/seguranca/hash_senha.h"
#include "model/estoque/complementos_kit.h"
#include "model/estoque/detalhamento_kit_bo.h"
#include "model/estoque/lotes/lotemovbaixa.h"
#include "model/estoque/lotes/lotes.h"
#include "model/estoque/lotes/mvlotes.h"
#include "model/estoque/lotes/variacao_estoque.h"
#include "model/estoque/movimento/estoque.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/estoque/screens/exibe_grades.h"
#include "model/estoque/screens/exibe_lotes.h"
#include "model/estoque/screens/exibe_series.h"
#include "model/estoque/series/contser.h"
#include "model/estoque/series/mvusoserial.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/kits/kitcab.h"
#include "model/pedidos/kits/kititem.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/comum/falha_produto.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <cmath>

namespace {

// How many release passwords a clerk may type wrong in one go before the
// box stops asking (the check then fails as when the box is cancelled).
constexpr int kTentativasSenhaKit = 3;

// Names a component in messages as its code and description between double quotes, for example
// "P1-Camisa". Without a product only the description is missing, which gives "P1-".
QString componenteEntreAspasKit(const TKititem& Componente)
{
    const QString descricao = Componente.GetProduto() ? Componente.GetProduto()->GetDescricao() : QString();
    return QLatin1Char('"') + Componente.GetCodprod() + QLatin1Char('-') + descricao + QLatin1Char('"');
}

}  // namespace

// ---- stock check -----------------------------------------------------------

bool TFrmDetalhamentoDeKit::FValidaEstoque(double Quantidade)
{
    // Quantidade counts kits, not units of a component. The result is false only when a shortage
    // blocks the sale; a missing kit or item list passes. The action code decides the reaction: A
    // informs about each short component and goes on, B stops at the first one, S asks for the
    // password, and another code lets the shortage through without a message.
    try {
        if (!kit_ || !kit_->GetItens())
            return true;
        const QString acao = regras().AcaoSemEstoque();
        const bool baixaLote = baixaLoteNaVenda();
        bool passou = true;
        for (TKititem* comp : kit_->GetItens()->Itens()) {
            // A shortage matters only when the operation moves stock. The stock test comes first,
            // so the operation is looked at just for components that are short.
            if (!TDetalhamentoKitBO::FaltaEstoque(*comp, Quantidade, baixaLote) || !operacaoMovimentaEstoque())
                continue;
            const QString falta = QStringLiteral("Não há estoque suficiente para o item ") +
                                  componenteEntreAspasKit(*comp) + QLatin1Char('.');
            if (acao == QLatin1String("A")) {
                TMessageUtil::MostrarInformacao(falta);
            } else if (acao == QLatin1String("B")) {
                TMessageUtil::MostrarAlerta(falta);
                // Action B takes the quantity back, so the clerk has to type a new one; the
                // remaining components are not checked, because the quantity they would be checked
                // against is gone.
                edtQuantidade->clear();
                edtQuantidade->setFocus();
                passou = false;
                break;
            } else if (acao == QLatin1String("S")) {
                // One accepted password covers the whole kit: FSenhaLiberacao sets Liberado, and
                // this test then skips the question for the other short components and for later
                // checks while the flag stays set.
                if (Liberado)
                    continue;
                TMessageUtil::MostrarAlerta(QStringLiteral("O estoque do componente ") + componenteEntreAspasKit(*comp) +
                                            QStringLiteral(" não é suficiente para compor todo o KIT.") +
                                            QStringLiteral("\r") +
                                            QStringLiteral("Informe a senha para que o KIT possa ser utilizado."));
                if (!FSenhaLiberacao()) {
                    passou = false;
                    break;
                }
            }
        }
        return passou;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Não foi possível verificar o estoque dos itens.\r") + MensagemDe(e));
    }
}

// Each return sets Liberado to the value it returns, so the flag and the result agree. Cancelling
// ends the loop at once, while a wrong password uses up one of the attempts: after the third wrong
// one the message is shown and the method gives false.
bool TFrmDetalhamentoDeKit::FSenhaLiberacao()
{
    // The shared release password of the register parameters; read at each
    // ask, held no longer than the comparison, never shown nor logged.
    for (int tentativa = 0; tentativa < kTentativasSenhaKit; ++tentativa) {
        QString digitada;
        if (!FInputSenha(QStringLiteral("Informe a Senha de Liberação"), QStringLiteral("Senha:"), digitada)) {
            Liberado = false;
            return false;
        }
        const auto paracad = TParametrosBO::getInstancia(conexao_)->RetornaParacad();
        // Without a parameter record the attempt counts as a wrong password, since the null test
        // comes first and GetSenhalib is then not called.
        const bool confere =
            paracad && senha::iguaisTempoConstante(digitada.toUtf8(), paracad->GetSenhalib().toUtf8());
        // Stands before the branch so that the typed text is blanked in this variable on both
        // outcomes, the match and the mismatch.
        digitada.fill(QLatin1Char(' '));
        if (confere) {
            Liberado = true;
            return true;
        }
        TMessageUtil::MostrarInformacao(QStringLiteral("Senha de liberação incorreta."));
    }
    Liberado = false;
    return false;
}

// Acts only when the field was left with Enter. Leaving it by mouse or Tab triggers neither the
// stock check nor the tax refresh.
void TFrmDetalhamentoDeKit::edtQuantidadeExit()
{
    if (UltimaTecla != VK_RETURN)
        return;
    if (quantidadeKit() > 0) {
        FValidaEstoque(quantidadeKit());
        // The tax fields are shown first and the IPI is then worked out again for the new number
        // of kits.
        PMostraTributos();
        PRecalculaIpi(quantidadeKit());
        QApplication::processEvents();
    }
    // The quantity is read again instead of being remembered, because FValidaEstoque clears the
    // field under action B. Typing 5 with too little stock therefore ends in this message too,
    // with the focus back on the quantity.
    if (!(quantidadeKit() > 0)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O kit não pode ter sua quantidade igual a zero."));
        edtQuantidade->setFocus();
    }
    // Forgets the Enter, so that the next exit counts only if Enter is pressed again.
    UltimaTecla = 0;
}

// ---- grades ----------------------------------------------------------------

void TFrmDetalhamentoDeKit::FVerificaGradeVazia()
{
    // Collects the components without a grade and names them in one message. It needs kit_ and its
    // item list to exist, as neither is tested here. It chooses no grade itself; it only shows the
    // button that leads to FInformaGrade.
    try {
        QStringList linhas;
        for (TKititem* comp : kit_->GetItens()->Itens())
            if (comp->GetCodgrade().isEmpty())
                linhas << componenteEntreAspasKit(*comp);
        if (linhas.isEmpty())
            return;
        // Puts each component on its own line and ends the list with a full stop. Two components
        // give "P1-Camisa", then a comma and a line break, then "P2-Boné" and the full stop.
        const QString lista = linhas.join(QStringLiteral(",\r")) + QLatin1Char('.');
        TMessageUtil::MostrarInformacao(
            (linhas.size() == 1
                 ? QStringLiteral("Para o produto Kit selecionado será necessário \rinformar a grade para o seguinte "
                                  "item que o compõe: \r")
                 : QStringLiteral("Para o produto Kit selecionado será necessário \rinformar a grade para os "
                                  "seguintes itens que o compõe: \r")) +
            lista);
        btnInfGrade->setVisible(true);
        edtQuantidade->setFocus();
    } catch (const std::exception& e) {
        produto::FalharComClasse(QStringLiteral("Houve um problema ao verificar se o produto está com alguma grade "
                                                "vazia.\r"),
                                 e);
    }
}

// Asks for the grade of the current component, then refreshes the pending label and the button
// from the rows. The result tells whether a grade was picked in this call, not whether all grades
// are filled; grdItensKitDblClick uses it to decide on its quantity warning.
bool TFrmDetalhamentoDeKit::FInformaGrade()
{
    if (!cdsKitItens->Active() || cdsKitItens->IsEmpty())
        return false;
    bool escolhida = false;
    // A row that already has a grade can be asked again when Gradevazia is set, which marks it as
    // one whose grade stays open to choice.
    if (kitItens("Codgrade").AsString().isEmpty() || kitItens("Gradevazia").Value().toBool()) {
        QString codigo;
        QString descricao;
        int posicao = 0;
        if (TfrmExibeGrades::FExibeGrades(kitItens("Codprod").AsString(), codigo, descricao, posicao, conexao_)) {
            cdsKitItens->Edit();
            kitItens("Codgrade").SetValue(codigo);
            kitItens("Descgrade").SetValue(descricao);
            kitItens("IndGrade").SetValue(posicao);
            // The grade is kept twice, in the grid row and in the kit's component. Both must
            // change together, because FVerificaGradeVazia and PDefineGradeDoItem read the
            // component while the scan below reads the row.
            componenteAtual()->SetCodgrade(codigo);
            cdsKitItens->Post();
            escolhida = true;
        }
    }
    // The scan moves the data set's cursor, and the current row decides which component the
    // buttons and pickers work on. The record number is saved here and restored before the
    // controls are enabled, so the user's selection is kept.
    const int registro = cdsKitItens->RecNo();
    cdsKitItens->DisableControls();
    bool pendente = false;
    bool ultimaVazia = false;
    for (cdsKitItens->First(); !cdsKitItens->Eof(); cdsKitItens->Next()) {
        // One row without a grade is enough to keep the pending label visible, wherever it stands
        // in the grid.
        pendente = pendente || kitItens("Codgrade").AsString().isEmpty();
        ultimaVazia = kitItens("Gradevazia").Value().toBool();
    }
    cdsKitItens->SetRecNo(registro);
    cdsKitItens->EnableControls();
    lblGradePendente->setVisible(pendente);
    btnInfGrade->setVisible(ultimaVazia);
    return escolhida;
}

// Sets the buttons for the current row, so it has to run again whenever another component becomes
// current. With BloqueiaAlteracao the lot and serial buttons stay disabled whatever the component
// needs, while the grade button still follows the row.
void TFrmDetalhamentoDeKit::AtualizarBotoesComplemento()
{
    if (!cdsKitItens->Active() || cdsKitItens->IsEmpty())
        return;
    btnInfGrade->setVisible(kitItens("Codgrade").AsString().isEmpty() || kitItens("Gradevazia").Value().toBool());
    if (args_.BloqueiaAlteracao) {
        btnInfLotes->setEnabled(false);
        btnInfSerie->setEnabled(false);
    } else {
        btnInfLotes->setEnabled(kitItens("Lote").Value().toBool());
        btnInfSerie->setEnabled(kitItens("Serie").Value().toBool());
    }
}

// Offers the picker that fits the row, serials before lots, and then the grade. A component
// flagged for both gets only the serial picker here; its lots are reached through the lot button.
void TFrmDetalhamentoDeKit::grdItensKitDblClick()
{
    if (!cdsKitItens->Active())
        return;
    const int registro = cdsKitItens->RecNo();
    // A coupon opens the pickers even when the operation moves no stock, although the checks at OK
    // leave coupons out.
    if (operacaoMovimentaEstoque() || args_.OrigemCupom) {
        if (kitItens("Serie").Value().toBool() && !args_.BloqueiaAlteracao)
            btnInfSerieClick();
        else if (kitItens("Lote").Value().toBool() && !args_.BloqueiaAlteracao && baixaLoteNaVenda())
            btnInfLotesClick();
    }
    // The pickers can move the cursor, and FInformaGrade works on the current row, so the clicked
    // row is restored before it is called and once more at the end.
    cdsKitItens->SetRecNo(registro);
    if (!FInformaGrade() && quantidadeKit() == 0)
        TMessageUtil::MostrarAlerta(QStringLiteral("Informe a quantidade do kit."));
    edtQuantidade->setFocus();
    cdsKitItens->SetRecNo(registro);
}

void TFrmDetalhamentoDeKit::btnInfSerieClick()
{
    // The picker needs the number of units to ask for, which is worked out from the kit quantity,
    // so an empty, zero or negative quantity stops here.
    if (!(quantidadeKit() > 0)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Informe a quantidade do kit."));
        edtQuantidade->setFocus();
        return;
    }
    if (cdsKitItens->Active() && kitItens("Serie").Value().toBool())
        FInformaSeries(quantidadeKit() * kitItens("Quantidade").AsFloat());
}

void TFrmDetalhamentoDeKit::btnInfLotesClick()
{
    if (!(quantidadeKit() > 0)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Informe a quantidade do kit."));
        edtQuantidade->setFocus();
        return;
    }
    if (cdsKitItens->Active() && kitItens("Lote").Value().toBool())
        FInformaLotes(quantidadeKit() * kitItens("Quantidade").AsFloat());
}

// ---- serials and lots ------------------------------------------------------

void TFrmDetalhamentoDeKit::removerDetalhes(TClientDataSet* DataSet, int IdPai)
{
    // A set not yet open has no rows to remove. It is only created, so the caller can append to it
    // right after the call in both cases.
    if (!DataSet->Active()) {
        DataSet->CreateDataSet();
        return;
    }
    // Rows are taken out by rebuilding the set without the component's.
    QList<QVariantList> manter;
    for (int r = 0; r < DataSet->RecordCount(); ++r) {
        QVariantList linha;
        for (int c = 0; c < DataSet->FieldCount(); ++c)
            linha << DataSet->ValorNaLinha(r, c);
        // Rows belong to a component through Idpai, the id of its grid row. Comparing this instead
        // of the product code keeps the rows of another component that has the same product.
        if (linha.at(DataSet->FieldByName(QStringLiteral("Idpai")).Index()).toInt() != IdPai)
            manter << linha;
    }
    // Closing and creating the set again leaves it empty, so the rows to keep must have been
    // copied before this point. They go back in their old order.
    DataSet->Close();
    DataSet->CreateDataSet();
    for (const QVariantList& l : manter)
        DataSet->AppendRecord(l);
}

void TFrmDetalhamentoDeKit::mostrarDetalhes()
{
    // The serial and lot grids show the rows of the current component.
    const int id = linhaAtual();
    for (auto [grade, dados] : {std::pair{grdSeries, cdsSeries}, std::pair{grdLotes, cdsLotes}}) {
        auto* filtro = qobject_cast<QSortFilterProxyModel*>(grade->model());
        // The filter model is built the first time a grid is shown and reused later; only the
        // filter value changes after that. The grid is its Qt parent and deletes it.
        if (!filtro) {
            filtro = new QSortFilterProxyModel(grade);
            filtro->setSourceModel(new ModeloClientDataSet(dados, filtro));
            grade->setModel(filtro);
            // The first column and Qtde stay visible. The others, Idpai among them, are hidden but
            // still present, so the filter can read them.
            for (int c = 1; c < dados->FieldCount(); ++c)
                if (dados->Fields(c).FieldName() != QLatin1String("Qtde"))
                    grade->setColumnHidden(c, true);
        }
        filtro->setFilterKeyColumn(dados->FieldByName(QStringLiteral("Idpai")).Index());
        // The anchors make the match exact: with id 1 the pattern is ^1$, which does not let the
        // rows of component 10 or 21 through.
        filtro->setFilterRegularExpression(QStringLiteral("^%1$").arg(id));
    }
}

// Lets the user pick serials for the current component and replaces its earlier choice. The choice
// is stored twice: as rows in cdsSeries for the grid, and as the stock selection on the component.
// False means that nothing was available or chosen, and the earlier choice then stays as it was.
bool TFrmDetalhamentoDeKit::FInformaSeries(double Quantidade)
{
    try {
        TKititem* comp = componenteAtual();
        const int id = linhaAtual();
        const QString codprod = kitItens("Codprod").AsString();
        const int idReserva = kitItens("IdItemReserva").AsInteger();
        // The free serials are read for this order and reserved item, so the condition can tell
        // the line's own reservations from those of others.
        const auto series =
            TEstoqueBO(conexao_).RetornaListaSeries(regras().CondicaoSeriesLivres(codprod, args_.CodPedido, idReserva));
        if (!series || series->Count() == 0) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Nenhuma série disponível em estoque para esse produto."));
            return false;
        }
        const QString descricao = comp->GetProduto() ? comp->GetProduto()->GetDescricao() : QString();
        const auto escolhidas = TFrmExibeSeries::FExibeSeries(conexao_, *series, Quantidade, codprod, descricao, 0);
        if (!escolhidas || escolhidas->Count() == 0)
            return false;
        // The old rows go only after the user has chosen, so leaving the picker loses nothing.
        removerDetalhes(cdsSeries, id);
        comp->SetSelecaoEstoque(nullptr);
        auto usos = std::make_shared<TColMvusoserial>();
        for (int i = 0; i < escolhidas->Count(); ++i) {
            const TContser* s = escolhidas->GetItem(i);
            // The row id stands third here but fourth in cdsLotes. The values must follow the
            // field order of the set, because removerDetalhes and mostrarDetalhes find a
            // component's rows by that id.
            cdsSeries->AppendRecord({s->GetNumserie(), i, id, codprod});
            auto uso = new TMvusoserial;
            uso->SetCodempresa(s->GetCodempresa());
            uso->SetCoddocto(s->GetDoctoreserva());
            uso->SetTipodocto(s->GetTipodocreserva());
            uso->SetCodprod(s->GetCodprod());
            uso->SetNumserie(s->GetNumserie());
            uso->SetCodcliente(s->GetCodigoagente());
            uso->SetId_item(s->GetId_Item_Reserva());
            usos->Adicionar(uso);
        }
        comp->SetSelecaoEstoque(std::make_shared<TVariacaoMvusoserial>(usos));
        mostrarDetalhes();
        return true;
    } catch (const std::exception& e) {
        // No return follows in this handler, so the method relies on FalharComClasse raising and
        // not coming back.
        produto::FalharComClasse(QStringLiteral("Houve um problema ao listar as séries cadastradas para esse "
                                                "produto.\r"),
                                 e);
    }
}

// Works like FInformaSeries, with one step more: the lots read from stock are first adjusted by
// the movements of this document. Only when the user has chosen are the earlier rows and selection
// of the component replaced.
bool TFrmDetalhamentoDeKit::FInformaLotes(double Quantidade)
{
    try {
        TKititem* comp = componenteAtual();
        const int id = linhaAtual();
        const QString codprod = kitItens("Codprod").AsString();
        std::unique_ptr<TColLotes> lotes = TEstoqueBO(conexao_).RetornaLotes(filial(), codprod);
        const auto movimentos = regras().LotesDoDocumento(codprod, args_.CodPedido);
        if (lotes && movimentos) {
            // What this document already took from a lot is reserved on it.
            const int idReserva = kitItens("IdItemReserva").AsInteger();
            // Goes from the last lot to the first, because Remover(i) shifts the lots behind it.
            // Going down, those have already been visited and no lot is skipped.
            for (int i = lotes->Count() - 1; i >= 0; --i) {
                TLotes* lote = lotes->GetItem(i);
                bool fica = true;
                for (const TMvlotes* mov : movimentos->Itens()) {
                    if (mov->GetCodlote().trimmed() != lote->GetCodlote().trimmed())
                        continue;
                    // While a stored line is changed, the movements of its own item are passed
                    // over. They neither raise the reservation nor drop the lot, so the lots
                    // already used by this item can be offered again.
                    if (args_.Modo == QLatin1String("A") && mov->GetId_Item() == idReserva)
                        continue;
                    const double livre = (lote->GetQuantidade() - lote->GetQtdebaixada()) -
                                         (lote->GetQtdeReservada() - mov->GetQuantidade());
                    if (livre > 0) {
                        lote->SetQtdeReservada(lote->GetQtdeReservada() + mov->GetQuantidade());
                    } else {
                        fica = false;
                        break;
                    }
                }
                if (!fica)
                    lotes->Remover(i);
            }
        }
        if (!lotes) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Nenhum lote disponível para esse produto."));
            return false;
        }
        // Created at first use and kept by the dialog, so the same collection is handed to the
        // picker on each call, also for other components.
        if (!lotesSelecionados_)
            lotesSelecionados_ = std::make_unique<TColLotes>();
        const auto parafat = TParametrosBO::getInstancia(conexao_)->RetornaParafat();
        double quantidadeItem = 0;
        const auto escolhidos = TfrmExibeLotes::FExibeLotes(
            lotes.get(), args_.CodCliente, Quantidade, parafat && parafat->GetConflotesaida() == 0, quantidadeItem,
            lotesSelecionados_, QString(), nullptr, nullptr, false, conexao_);
        if (!escolhidos || escolhidos->Count() == 0)
            return false;
        removerDetalhes(cdsLotes, id);
        comp->SetSelecaoEstoque(nullptr);
        auto movs = std::make_shared<TColMvlotes>();
        for (const std::shared_ptr<TLotemovbaixa>& m : escolhidos->Itens()) {
            const TLotes* lote = m->GetLote().get();
            // The lot object is preferred as the source of the code. Without it the code comes
            // from the movement, and the dates and supplier below stay unset.
            const QString codlote = lote ? lote->GetCodlote() : m->GetCodlote();
            cdsLotes->AppendRecord({codlote, m->GetQuantreservada(), 0, id});
            auto mv = new TMvlotes;
            mv->SetCodempresa(m->GetCodEmpresa());
            mv->SetTipomov(m->GetTipomov());
            mv->SetDocumento(m->GetDocumento());
            mv->SetCodprod(m->GetCodProd());
            mv->SetId_Item(m->GetId_item());
            mv->SetCodlote(codlote);
            if (lote) {
                mv->SetDt_fabricacao(lote->GetDt_fabricacao());
                mv->SetDt_validade(lote->GetDt_validade());
                mv->SetCodfornec(lote->GetCodFornec());
            }
            // The quantity taken is the one reserved in the picker, the same value as in the grid
            // row. componentesComplemento later adds up these quantities through the selection.
            mv->SetQuantidade(m->GetQuantreservada());
            movs->Adicionar(mv);
        }
        comp->SetSelecaoEstoque(std::make_shared<TVariacaoMvlotes>(movs));
        mostrarDetalhes();
        return true;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Não foi possível exibir os lotes cadastrados.\r") + MensagemDe(e));
    }
}

// ---- stored kit line -------------------------------------------------------

void TFrmDetalhamentoDeKit::PDefineGradeDoItem(TKititem& Componente)
{
    // Fills an empty grade from the document's stored items. A component that already has a grade
    // is left alone, and without stored items there is nothing to take it from.
    if (!Componente.GetCodgrade().isEmpty() || !args_.Itens)
        return;
    QString coletadas;
    bool repetido = false;
    for (TKititem* c : kit_->GetItens()->Itens()) {
        if (c->GetCodprod() != Componente.GetCodprod())
            continue;
        if (coletadas.isEmpty()) {
            coletadas = c->GetCodgrade();
        } else {
            coletadas += QLatin1Char('|') + c->GetCodgrade();
            // Set only when an earlier row of the same product already has a grade. With two
            // ungraded rows of P1, the first call takes the grade of the first item, say A. The
            // second call collects "A|", sets repetido, skips the item with A and takes the next
            // one, say B.
            repetido = true;
        }
    }
    for (const std::shared_ptr<TItem>& item : args_.Itens->Itens()) {
        // Only items of this kit line count. An item sold outside a kit has no positive sequence
        // and is passed over, even when it has the same product.
        if (!(item->GetSequencialKit() > 0) || item->GetSequencialKit() != kit_->GetIdseqkit() || !item->GetProduto() ||
            item->GetProduto()->GetCodprod() != Componente.GetCodprod())
            continue;
        const QString gradeEstoque = item->GetEstoqueVariacao() ? item->GetEstoqueVariacao()->Codgrade() : QString();
        if (!repetido) {
            // For products of the special grade type the grade on the item itself comes first; the
            // one in the stock variation is used when the item has none.
            if (item->GetProduto()->GetTipoEstoque() == TProduto::EstoqueGradeEspecial && !item->GetCodGrade().isEmpty())
                Componente.SetCodgrade(item->GetCodGrade());
            else
                Componente.SetCodgrade(gradeEstoque);
            return;
        }
        // A grade already held by a row of this product is not given again, so repeated products
        // share out the stored items among them.
        if (!coletadas.split(QLatin1Char('|')).contains(gradeEstoque)) {
            Componente.SetCodgrade(gradeEstoque);
            return;
        }
    }
}

// Restores the lots or serials of a stored item to the component and adds their rows under
// IdLinha, without asking the user. The product's stock type picks the branch, so other types load
// nothing. The stored movements come first, and the selection carried by the item is the fallback.
void TFrmDetalhamentoDeKit::FCarregaLotesSeriesItem(TItem& Item, int IdLinha, TKititem& Componente)
{
    try {
        TProduto* produto = Componente.GetProduto().get();
        if (!produto)
            return;
        const QString codprod = produto->GetCodprod();
        if (produto->GetTipoEstoque() == TProduto::EstoqueLote) {
            if (!baixaLoteNaVenda() || !args_.Itens)
                return;
            auto lista = std::shared_ptr<TColMvlotes>(regras().LotesDoItem(codprod, args_.CodPedido, Item.GetIdItem()));
            // When the read gives no list, the item's own selection is shared with the component
            // and its lots become the rows.
            if (lista) {
                Componente.SetSelecaoEstoque(std::make_shared<TVariacaoMvlotes>(lista));
                for (int i = 0; i < lista->Count(); ++i)
                    cdsLotes->AppendRecord({lista->GetItem(i)->GetCodlote(), lista->GetItem(i)->GetQuantidade(), i,
                                            IdLinha});
            } else if (Item.GetEstoqueVariacao()) {
                Componente.SetSelecaoEstoque(Item.GetEstoqueVariacao());
                int i = 0;
                for (const auto& l : Item.GetEstoqueVariacao()->Lotes())
                    cdsLotes->AppendRecord({l.Codlote, l.Quantidade, i++, IdLinha});
            }
        } else if (produto->GetTipoEstoque() == TProduto::EstoqueSerie) {
            if (!args_.Itens || args_.Itens->Count() == 0)
                return;
            std::shared_ptr<TColMvusoserial> usos;
            if (Item.GetEstoqueVariacao())
                usos = std::shared_ptr<TColMvusoserial>(
                    regras().SeriesDoItem(codprod, args_.CodPedido, Item.GetIdItem()));
            QStringList numeros;
            if (usos) {
                Componente.SetSelecaoEstoque(std::make_shared<TVariacaoMvusoserial>(usos));
                for (const TMvusoserial* u : usos->Itens())
                    numeros << u->GetNumserie();
            } else if (args_.Modo != QLatin1String("I") && Item.GetEstoqueVariacao()) {
                Componente.SetSelecaoEstoque(Item.GetEstoqueVariacao());
                numeros = Item.GetEstoqueVariacao()->Series();
            }
            for (int i = 0; i < numeros.size(); ++i)
                cdsSeries->AppendRecord({numeros.at(i), i, IdLinha, codprod});
        }
    } catch (const std::exception& e) {
        produto::FalharComClasse(QString(), e);
    }
}

// ---- checks at OK ----------------------------------------------------------

QList<complementosKit::TComponente> TFrmDetalhamentoDeKit::componentesComplemento(const TColItens* Itens,
                                                                                   bool ComQuantidades)
{
    // Turns the items into plain data for the rules in complementosKit. Items without a product
    // are left out. Required quantities and serial rows are filled only with ComQuantidades, as
    // they need a walk through the grid, whose record is put back at the end.
    QList<complementosKit::TComponente> componentes;
    const int registro = cdsKitItens->RecNo();
    for (const std::shared_ptr<TItem>& item : Itens->Itens()) {
        TProduto* produto = item->GetProduto().get();
        if (!produto)
            continue;
        const auto& selecao = item->GetEstoqueVariacao();
        complementosKit::TComponente c;
        c.CodProd = produto->GetCodprod();
        c.Descricao = produto->GetDescricao();
        c.TipoEstoque = produto->GetTipoEstoque();
        c.ComSelecao = selecao != nullptr;
        if (selecao) {
            // Serials are counted one by one, while lots are summed by quantity: two lots with 4
            // and 2 units give 6, not 2.
            c.SeriesEscolhidas = static_cast<int>(selecao->Series().size());
            for (const auto& l : selecao->Lotes())
                c.LotesEscolhidos += l.Quantidade;
        }
        if (ComQuantidades) {
            // The row of the item's component (the grade is ignored: lots
            // and serials live on grade "0000").
            for (cdsKitItens->First(); !cdsKitItens->Eof(); cdsKitItens->Next())
                if (kitItens("Codprod").AsString() == c.CodProd)
                    break;
            // The amount needed for the whole sale: 2 kits with 3 units each require 6, to be
            // compared with the serials or lots chosen.
            c.Exigida = quantidadeKit() * kitItens("Quantidade").AsFloat();
            if (cdsSeries->Active())
                for (int r = 0; r < cdsSeries->RecordCount(); ++r)
                    c.LinhasSeries += cdsSeries->ValorNaLinha(r, cdsSeries->FieldByName(QStringLiteral("Idpai")).Index())
                                              .toInt() == kitItens("id").AsInteger();
        }
        componentes << c;
    }
    if (ComQuantidades)
        cdsKitItens->SetRecNo(registro);
    return componentes;
}

// True means that the chosen serials or lots do not match the required amount. Nothing is compared
// for an empty list, an operation that moves no stock, or a coupon; these count as no difference.
// casasQuantidade_ gives the decimals for the comparison.
bool TFrmDetalhamentoDeKit::FQuantidadeSeriesLotesDiferente(const TColItens* Itens)
{
    try {
        if (!Itens || Itens->Count() == 0 || !operacaoMovimentaEstoque() || args_.OrigemCupom)
            return false;
        return complementosKit::QuantidadeDiferente(componentesComplemento(Itens, true), baixaLoteNaVenda(),
                                                    casasQuantidade_);
    } catch (const std::exception& e) {
        produto::FalharComClasse(QStringLiteral("Houve um problema ao validar a quantidade do kit com a quantidade "
                                                "de serie/lote utilizados.\r"),
                                 e);
    }
}

// True means that a component still lacks its lots or serials; the user has then been told and
// taken to it. The same cases are exempt as in FQuantidadeSeriesLotesDiferente.
bool TFrmDetalhamentoDeKit::FVerificaComplementoPendente(const TColItens* Itens, int& Tipo)
{
    if (!Itens || Itens->Count() == 0 || !operacaoMovimentaEstoque() || args_.OrigemCupom)
        return false;
    const bool baixaLote = baixaLoteNaVenda();
    const auto pendencia = complementosKit::Pendente(componentesComplemento(Itens, false), baixaLote);
    if (!pendencia)
        return false;
    // Tipo is changed only by a kind other than 0. Otherwise it keeps the caller's value, which
    // the test below then uses, so the caller should set it beforehand.
    if (pendencia->Tipo != 0)
        Tipo = pendencia->Tipo;
    TMessageUtil::MostrarAlerta(pendencia->Mensagem);
    cdsKitItens->Locate(QStringLiteral("Codprod;Codgrade"), {pendencia->CodProd, QString()});
    // The tab is brought to the front before the focus moves, since a button on a hidden page
    // cannot take it. Kind 1 leads to the lots, kind 2 to the serials.
    if (Tipo == 1 || Tipo == 2) {
        pgcDetalhes->setCurrentWidget(tabComplementos);
        (Tipo == 1 ? btnInfLotes : btnInfSerie)->setFocus();
    }
    return true;
}

// Shows the serial and lot groups only if some component needs them, and the tab only if one of
// the two is shown. It needs a kit with its item list and runs again from cleared flags each time.
void TFrmDetalhamentoDeKit::PConfiguraComplementos()
{
    pgcDetalhes->setTabVisible(pgcDetalhes->indexOf(tabTributos), true);
    necessitaSeries_ = false;
    necessitaLotes_ = false;
    const bool baixaLote = baixaLoteNaVenda();
    for (TKititem* comp : kit_->GetItens()->Itens()) {
        if (!comp->GetProduto())
            continue;
        necessitaSeries_ = necessitaSeries_ || comp->GetProduto()->GetControleserie() == QLatin1String("S");
        necessitaLotes_ = necessitaLotes_ || (comp->GetProduto()->GetControlelote() == QLatin1String("S") && baixaLote);
    }
    // Overrules what the products ask for: without a stock movement, or for a coupon, neither
    // group is shown.
    if (!operacaoMovimentaEstoque() || args_.OrigemCupom) {
        necessitaSeries_ = false;
        necessitaLotes_ = false;
    }
    grbSeries->setVisible(necessitaSeries_);
    btnInfSerie->setVisible(necessitaSeries_);
    grbLotes->setVisible(necessitaLotes_);
    btnInfLotes->setVisible(necessitaLotes_);
    pgcDetalhes->setTabVisible(pgcDetalhes->indexOf(tabComplementos), necessitaSeries_ || necessitaLotes_);
    // Last, so the grids are filtered to the current component once the layout is settled.
    mostrarDetalhes();
}
