/*
 * Runs the modal order-import dialog: the clerk fixes a branch and a type, then types an order
 * number or picks one from the loaded list. The widgets hold the input, while bo_ answers the
 * questions about what exists and what may be imported; the screen shows the result, clears fields
 * and moves the focus. A branch, type or filter choice reloads pedidos_ and the order combo
 * together, so a combo row is also an index into pedidos_. OK has bo_ check everything again and
 * stores selecao_ before accepting, because Executar reads it once the modal loop has ended.
 */
#include "invoicing/dialogs/imports/screens/f_imp_pdv.h"

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/texto/preenchimento.h"
#include "refdata/filiais/filiais.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Returns the widget with its own type, so a control can be created, placed and assigned to its
// member in one expression.
template <class W>
W* poeImpPDV(W* Widget, const QString& Nome, int X, int Y, int Largura, int Altura = 21)
{
    Widget->setObjectName(Nome);
    Widget->setGeometry(X, Y, Largura, Altura);
    return Widget;
}

}  // namespace

TFImpPDV::TFImpPDV(const QString& CodOperNota, bool ModoServicos, bool SemPDV, QWidget* Dono)
    : TDialogoTeclas(TDialogoTeclas::Todas, Dono),
      bo_(std::make_unique<TImportacaoPedidoBO>(TConexao::get()->GetConexao(), CodOperNota, ModoServicos)),
      modoServicos_(ModoServicos),
      semPDV_(SemPDV)
{
    setObjectName(QStringLiteral("FImpPDV"));
    setWindowTitle(QStringLiteral("Importação de Pedido"));
    setFixedSize(520, 300);
    auto rotulo = [this](const QString& Texto, int X, int Y) { poeImpPDV(new QLabel(Texto, this), {}, X, Y, 90); };

    rotulo(QStringLiteral("Filial"), 10, 12);
    CodEmpresa = poeImpPDV(new QLineEdit(this), QStringLiteral("CodEmpresa"), 100, 10, 30);
    CodEmpresa->setMaxLength(2);
    MostraEmpresa = poeImpPDV(new QComboBox(this), QStringLiteral("MostraEmpresa"), 135, 10, 370);
    // The combo shows the name and carries the code as item data; findData later turns a typed
    // code back into a row.
    for (const auto& [codigo, nome] : bo_->ListaFiliais())
        MostraEmpresa->addItem(nome, codigo);
    // Qt selects the first item added to an empty combo, so the selection is removed until a
    // branch is known.
    MostraEmpresa->setCurrentIndex(-1);

    rotulo(QStringLiteral("Tipo"), 10, 40);
    TipoPedido = poeImpPDV(new QLineEdit(this), QStringLiteral("TipoPedido"), 100, 38, 30);
    TipoPedido->setMaxLength(2);
    MostraTipoPedido = poeImpPDV(new QComboBox(this), QStringLiteral("MostraTipoPedido"), 135, 38, 370);
    MostraTipoPedido->addItem(QStringLiteral("Digitação/Emissão Notas"), QStringLiteral("51"));
    if (!SemPDV)
        MostraTipoPedido->addItem(QStringLiteral("PDV"), QStringLiteral("55"));
    MostraTipoPedido->addItem(QStringLiteral("Autorização de saída"), QStringLiteral("66"));
    MostraTipoPedido->setCurrentIndex(-1);

    rotulo(QStringLiteral("Pedido"), 10, 68);
    CodPedido = poeImpPDV(new QLineEdit(this), QStringLiteral("CodPedido"), 100, 66, 80);
    MostraPedido = poeImpPDV(new QComboBox(this), QStringLiteral("MostraPedido"), 185, 66, 320);
    rotulo(QStringLiteral("Cliente"), 10, 96);
    NomeCliente = poeImpPDV(new QLineEdit(this), QStringLiteral("NomeCliente"), 100, 94, 405);
    rotulo(QStringLiteral("Data"), 10, 124);
    DataPedido = poeImpPDV(new QLineEdit(this), QStringLiteral("DataPedido"), 100, 122, 90);
    rotulo(QStringLiteral("Total"), 200, 124);
    TotalPedido = poeImpPDV(new QLineEdit(this), QStringLiteral("TotalPedido"), 250, 122, 100);
    for (QLineEdit* e : {NomeCliente, DataPedido, TotalPedido}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    CbUltimosDias = poeImpPDV(new QCheckBox(QStringLiteral("Apenas dos 2 últimos dias"), this),
                              QStringLiteral("CbUltimosDias"), 100, 150, 200);
    CbUltimosDias->setChecked(true);
    chkAlterarInfoItens = poeImpPDV(new QCheckBox(QStringLiteral("Alterar informações dos itens"), this),
                                    QStringLiteral("chkAlterarInfoItens"), 300, 150, 205);
    chkAlterarInfoItens->setEnabled(false);
    Label6 = poeImpPDV(new QLabel(QStringLiteral("Para importar o pedido o mesmo tem que estar faturado"), this),
                       QStringLiteral("Label6"), 10, 178, 500);
    Label8 = poeImpPDV(new QLabel(QStringLiteral("Caso o PDV possua prazo de pagamento, o sistema não irá importar para o "
                                                 "cabeçalho do Pedido/NF, mas será importado para a tela de formas de "
                                                 "pagamento, aba receber."),
                                  this),
                       QStringLiteral("Label8"), 10, 200, 500, 40);
    Label8->setWordWrap(true);
    BtOK = poeImpPDV(new QPushButton(QStringLiteral("&OK"), this), QStringLiteral("BtOK"), 170, 260, 80, 25);
    BtSair = poeImpPDV(new QPushButton(QStringLiteral("&Sair"), this), QStringLiteral("BtSair"), 270, 260, 80, 25);
    // QDialog lets Enter press an auto-default button; here Enter in a field must run that field's
    // check instead.
    BtOK->setAutoDefault(false);
    BtSair->setAutoDefault(false);

    TFiliais* logada = TSessao::get()->RetornaFilial();
    // Without a logged branch the flag stays false, the code stays blank and findData yields -1,
    // which leaves the branch combo unselected.
    filialDF_ = logada && logada->GetEstado() == QLatin1String("DF");
    chkAlterarInfoItens->setVisible(filialDF_);
    CodEmpresa->setText(logada ? logada->GetCodempresa() : QString());
    MostraEmpresa->setCurrentIndex(MostraEmpresa->findData(CodEmpresa->text()));

    // Services mode works on type "55" alone, so the type is filled in and both of its controls
    // are locked. This happens before the signals are connected, so no list is loaded here;
    // showEvent does that.
    if (ModoServicos) {
        TipoPedido->setText(QStringLiteral("55"));
        TipoPedido->setEnabled(false);
        MostraTipoPedido->setCurrentIndex(MostraTipoPedido->findData(QStringLiteral("55")));
        MostraTipoPedido->setEnabled(false);
        Label6->hide();
        Label8->setText(QStringLiteral("Para o pedido que será gerado, não será criado nenhum vínculo com o pedido de "
                                       "origem."));
    }

    connect(CodEmpresa, &QLineEdit::returnPressed, this, &TFImpPDV::saiFilial);
    connect(MostraEmpresa, &QComboBox::activated, this, [this](int Indice) {
        CodEmpresa->setText(MostraEmpresa->itemData(Indice).toString());
        carregaPedidos();
    });
    connect(TipoPedido, &QLineEdit::returnPressed, this, [this] {
        if (validaTipo())
            carregaPedidos();
    });
    // textChanged also fires for setText and clear made by the code. A list loaded for the
    // previous type is therefore dropped however the type changes, and emptying the type empties
    // the number too.
    connect(TipoPedido, &QLineEdit::textChanged, this, [this](const QString& Texto) {
        MostraPedido->clear();
        if (Texto.isEmpty())
            CodPedido->clear();
    });
    connect(MostraTipoPedido, &QComboBox::activated, this, &TFImpPDV::tipoEscolhido);
    connect(CodPedido, &QLineEdit::returnPressed, this, &TFImpPDV::saiPedido);
    // Emptying the number, by hand or by clear(), also wipes the customer, date, total and list
    // selection. The signal needs a real change: clearing a field that is already empty does not
    // reach limpaDados.
    connect(CodPedido, &QLineEdit::textChanged, this, [this](const QString& Texto) {
        if (Texto.isEmpty())
            limpaDados();
    });
    connect(MostraPedido, &QComboBox::activated, this, &TFImpPDV::pedidoEscolhido);
    connect(CbUltimosDias, &QCheckBox::clicked, this, [this] {
        CodPedido->clear();
        // Cleared explicitly because the number may already be blank, in which case its
        // textChanged handler does not run.
        TotalPedido->clear();
        CodPedido->setFocus();
        carregaPedidos();
    });
    connect(BtOK, &QPushButton::clicked, this, &TFImpPDV::confirma);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
}

TFImpPDV::~TFImpPDV() = default;

// Answers nothing when the dialog is cancelled; otherwise the selection is copied out before the
// local dialog is destroyed.
std::optional<IDialogosDigEmNf::TPedidoImportacao> TFImpPDV::Executar(const QString& CodOperNota, bool ModoServicos,
                                                                      bool SemPDV)
{
    TFImpPDV dialogo(CodOperNota, ModoServicos, SemPDV);
    if (dialogoModal::executar(dialogo) != QDialog::Accepted)
        return std::nullopt;
    return dialogo.Selecao();
}

void TFImpPDV::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    // The type is already fixed in services mode, so the list can be loaded at once. In order mode
    // it waits for the clerk to choose a type.
    if (modoServicos_)
        carregaPedidos();
}

// Runs on Enter in the branch code. A blank code is left alone; any other is padded to two
// positions first, since the lookup and the combo's item data both work with the full code.
void TFImpPDV::saiFilial()
{
    if (CodEmpresa->text().trimmed().isEmpty())
        return;
    CodEmpresa->setText(FStrZero(CodEmpresa->text().trimmed(), 2));
    if (!bo_->FilialExiste(CodEmpresa->text())) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Filial não cadastrada!"));
        CodEmpresa->clear();
        CodEmpresa->setFocus();
        return;
    }
    MostraEmpresa->setCurrentIndex(MostraEmpresa->findData(CodEmpresa->text()));
}

// Accepts just the types present in the combo, so "55" is refused when the dialog was built
// without PDV. The data of the previous order is wiped before the check, whatever its outcome; the
// caller loads the list on true.
bool TFImpPDV::validaTipo()
{
    limpaDados();
    const QString tipo = TipoPedido->text().trimmed();
    const int indice = MostraTipoPedido->findData(tipo);
    if (tipo.isEmpty() || indice < 0) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Tipo pedido inválido."));
        TipoPedido->clear();
        TipoPedido->setFocus();
        return false;
    }
    MostraTipoPedido->setCurrentIndex(indice);
    // Must follow the combo change above, because the type is read from the combo and not from the
    // text field.
    atualizaAlterarInfoItens();
    return true;
}

void TFImpPDV::tipoEscolhido(int Indice)
{
    TipoPedido->setText(MostraTipoPedido->itemData(Indice).toString());
    atualizaAlterarInfoItens();
    carregaPedidos();
}

// Outside a DF branch the check box is hidden and stays untouched. In a DF branch it is enabled
// for type "55" and starts with the default given by the rules; any other type disables and
// unticks it.
void TFImpPDV::atualizaAlterarInfoItens()
{
    if (!filialDF_)
        return;
    const bool pdv = MostraTipoPedido->currentData().toString() == QLatin1String("55");
    chkAlterarInfoItens->setEnabled(pdv);
    chkAlterarInfoItens->setChecked(pdv && TImportacaoPedidoBO::AlterarInfoItensPadrao());
}

// Rebuilds pedidos_ and the combo in the same order, which pedidoEscolhido relies on to find the
// order by row.
void TFImpPDV::carregaPedidos()
{
    MostraPedido->clear();
    pedidos_ = bo_->ListaPedidos(CodEmpresa->text(), TipoPedido->text(), CbUltimosDias->isChecked());
    for (const TPedidoImportavel& p : pedidos_)
        MostraPedido->addItem(p.Codpedido + QStringLiteral(" - ") + p.Faturado + QStringLiteral(" - ") + p.Codcliente
                                  + QStringLiteral(" - ") + p.Nome,
                              p.Codpedido);
    // Undoes Qt's automatic choice of the first row. This raises no activated signal, as that
    // comes from user action alone.
    MostraPedido->setCurrentIndex(-1);
}

void TFImpPDV::limpaDados()
{
    NomeCliente->clear();
    DataPedido->clear();
    TotalPedido->clear();
    MostraPedido->setCurrentIndex(-1);
}

void TFImpPDV::mostraPedido(const TPedidoImportavel& Pedido)
{
    // The number goes first: were it empty, its textChanged handler would wipe the fields filled
    // below.
    CodPedido->setText(Pedido.Codpedido);
    DataPedido->setText(Pedido.Datapedido.date().toString(QStringLiteral("dd/MM/yyyy")));
    // Two decimals with a comma and no thousands separator: 1234.5 is shown as "1234,50".
    TotalPedido->setText(QString::number(Pedido.Totalpedido, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
    NomeCliente->setText(Pedido.Nome);
    // An order that is not in the loaded list gives -1 and leaves the combo unselected, while the
    // fields still show it.
    MostraPedido->setCurrentIndex(MostraPedido->findData(Pedido.Codpedido));
}

// Checks the typed number on Enter. The check works on a local copy, and the zero-filled form
// reaches the field through mostraPedido: "42" comes back as "00000042". An empty number passes
// without an order, so nothing is shown and nothing is cleared.
void TFImpPDV::saiPedido()
{
    QString numero = CodPedido->text();
    const auto v = bo_->ValidaPedido(CodEmpresa->text(), TipoPedido->text(), numero, false);
    if (v.Ok) {
        if (v.Pedido)
            mostraPedido(*v.Pedido);
        return;
    }
    aplicaLimpeza(v.Limpeza);
    CodPedido->setFocus();
}

// Applies what the refusal asks for. Clearing a filled number already wipes the other order data
// through textChanged; the explicit clears below cover a number that was blank.
void TFImpPDV::aplicaLimpeza(TImportacaoPedidoBO::TLimpeza Limpeza)
{
    using L = TImportacaoPedidoBO::TLimpeza;
    if (Limpeza != L::Nenhuma)
        CodPedido->clear();
    if (Limpeza == L::NumeroETotal)
        TotalPedido->clear();
    if (Limpeza == L::NumeroELista)
        MostraPedido->setCurrentIndex(-1);
}

// A picked row gets the serials check before it is shown; the remaining rules run on Enter in the
// number or on OK.
void TFImpPDV::pedidoEscolhido(int Indice)
{
    if (Indice < 0 || Indice >= pedidos_.size())
        return;
    if (bo_->RecusaSeriesNaEscolha(pedidos_.at(Indice))) {
        CodPedido->clear();
        MostraPedido->setCurrentIndex(-1);
        return;
    }
    mostraPedido(pedidos_.at(Indice));
}

void TFImpPDV::confirma()
{
    QString numero = CodPedido->text();
    const auto escolha = bo_->Confirma(CodEmpresa->text(), TipoPedido->text(), numero);
    if (!escolha) {
        // Has to be read straight after the refused Confirma, since bo_ keeps the value of the
        // last call only.
        aplicaLimpeza(bo_->UltimaLimpeza());
        // Focus goes to the first blank field in the order branch, type; with both filled, the
        // number is what needs correcting.
        if (CodEmpresa->text().trimmed().isEmpty())
            CodEmpresa->setFocus();
        else if (TipoPedido->text().trimmed().isEmpty())
            TipoPedido->setFocus();
        else
            CodPedido->setFocus();
        return;
    }
    // Takes the codes from the answer of bo_, not from the widgets, so the number is the checked
    // one. The item option can be true for a DF branch only.
    selecao_ = IDialogosDigEmNf::TPedidoImportacao{escolha->CodEmpresa, escolha->TipoPedido, escolha->CodPedido,
                                                   filialDF_ && chkAlterarInfoItens->isChecked()};
    accept();
}
