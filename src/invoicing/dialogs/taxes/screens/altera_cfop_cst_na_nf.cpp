/*
 * Runs a modal dialog over the items of one document, while bo_ holds the rows and does the
 * loading, checking and writing. Executar hands over the CFOP texts, loads through CarregaItens
 * and shows the dialog; each later edit goes into bo_.Linhas and the grid is redrawn from it, so
 * grid row i and bo_.Linhas[i] must stay the same item. City combos carry the city code as item
 * data, so a combo has to be filled for its state before a code can be looked up in it. Handlers
 * run through guardaDialogo, and closing without OK first passes podeSair.
 */
#include "invoicing/dialogs/taxes/screens/altera_cfop_cst_na_nf.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/dialogs/screens/guarda_dialogo.h"
#include "model/pedidos/parceiros/cidades_bo.h"
#include "refdata/localidades/cidades.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Feeds both cmbUFPadrao and the state combo of each service row, which list the states in this
// alphabetical order.
const QStringList kEstados{
    QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"), QStringLiteral("BA"),
    QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"), QStringLiteral("MA"),
    QStringLiteral("MG"), QStringLiteral("MS"), QStringLiteral("MT"), QStringLiteral("PA"), QStringLiteral("PB"),
    QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("PR"), QStringLiteral("RJ"), QStringLiteral("RN"),
    QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"), QStringLiteral("SC"), QStringLiteral("SE"),
    QStringLiteral("SP"), QStringLiteral("TO")};

// Dono owns the field through Qt's parent link, so callers keep the pointer for access only and
// must not delete it.
QLineEdit* campoSomenteLeitura(QWidget* Dono, const QString& Nome, int X, int Y, int Largura)
{
    auto* e = new QLineEdit(Dono);
    e->setObjectName(Nome);
    e->setReadOnly(true);
    e->setGeometry(X, Y, Largura, 21);
    return e;
}

void rotulo(QWidget* Dono, const QString& Texto, int X, int Y)
{
    auto* l = new QLabel(Texto, Dono);
    l->move(X, Y);
}

}  // namespace

// The window flags ask for a title bar without a close button, so the ways out are the buttons and
// Esc.
TFAlteraCFOPCSTnaNF::TFAlteraCFOPCSTnaNF(QWidget* Dono)
    : QDialog(Dono, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      bo_(TConexao::get()->GetConexao())
{
    setObjectName(QStringLiteral("FAlteraCFOPCSTnaNF"));
    setWindowTitle(QStringLiteral("Confirmação das informações dos itens"));
    setFixedSize(770, 470);

    auto* cab = new QGroupBox(QStringLiteral("Cabeçalho"), this);
    cab->setGeometry(8, 4, 754, 70);
    rotulo(cab, QStringLiteral("Filial"), 8, 18);
    edtCodEmpresa = campoSomenteLeitura(cab, QStringLiteral("edtCodEmpresa"), 8, 36, 160);
    rotulo(cab, QStringLiteral("Data"), 176, 18);
    edtData = campoSomenteLeitura(cab, QStringLiteral("edtData"), 176, 36, 80);
    rotulo(cab, QStringLiteral("Documento"), 264, 18);
    edtDocumento = campoSomenteLeitura(cab, QStringLiteral("edtDocumento"), 264, 36, 80);
    rotulo(cab, QStringLiteral("Cliente"), 352, 18);
    edtCliente = campoSomenteLeitura(cab, QStringLiteral("edtCliente"), 352, 36, 220);
    rotulo(cab, QStringLiteral("CFOP do tipo de operação"), 580, 18);
    edtCFOPs = campoSomenteLeitura(cab, QStringLiteral("edtCFOPs"), 580, 36, 80);
    edtCFOPs2 = campoSomenteLeitura(cab, QStringLiteral("edtCFOPs2"), 666, 36, 80);

    gpbReplicar = new QGroupBox(QStringLiteral("Replicar \"UF\" e \"Município\" a todos os itens (Serviço)"), this);
    gpbReplicar->setObjectName(QStringLiteral("gpbReplicar"));
    gpbReplicar->setGeometry(8, 78, 754, 52);
    cmbUFPadrao = new QComboBox(gpbReplicar);
    cmbUFPadrao->setObjectName(QStringLiteral("cmbUFPadrao"));
    // Being editable, it can show whatever state CarregaItens sets, even a blank or one that is
    // not in the list.
    cmbUFPadrao->setEditable(true);
    cmbUFPadrao->addItems(kEstados);
    cmbUFPadrao->setGeometry(8, 20, 60, 22);
    edtCodCidadePadrao = new QLineEdit(gpbReplicar);
    edtCodCidadePadrao->setObjectName(QStringLiteral("edtCodCidadePadrao"));
    edtCodCidadePadrao->setMaxLength(5);
    edtCodCidadePadrao->setGeometry(76, 20, 60, 22);
    cmbCidadePadrao = new QComboBox(gpbReplicar);
    cmbCidadePadrao->setObjectName(QStringLiteral("cmbCidadePadrao"));
    cmbCidadePadrao->setGeometry(144, 20, 300, 22);
    btnReplicar = new QPushButton(QStringLiteral("&Replicar"), gpbReplicar);
    btnReplicar->setObjectName(QStringLiteral("btnReplicar"));
    btnReplicar->setToolTip(QStringLiteral("Replicar \"UF\" e \"Município\" a todos os serviços do pedido."));
    btnReplicar->setGeometry(452, 19, 80, 24);

    auto* itens = new QGroupBox(QStringLiteral("Itens"), this);
    itens->setGeometry(8, 134, 754, 270);
    dbgItens = new QTableWidget(0, 6, itens);
    dbgItens->setObjectName(QStringLiteral("dbgItens"));
    dbgItens->setGeometry(8, 18, 738, 244);
    dbgItens->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("CST"),
                                         QStringLiteral("CFOP"), QStringLiteral("UF"),
                                         QStringLiteral("Município (Serviço Prestado)")});
    // Nothing is typed into the cells themselves; service rows change through the combos that
    // mostraLinha lays over the UF and Município cells.
    dbgItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgItens->verticalHeader()->hide();
    dbgItens->installEventFilter(this);

    auto* legenda = new QLabel(QStringLiteral("Legenda: ■ Item com tributações do perfil de imposto."), this);
    legenda->setGeometry(8, 410, 320, 18);
    lblServico = new QLabel(QStringLiteral("As colunas \"UF\" e \"Município\" apenas podem ser alteradas, quando o "
                                           "tipo do item for \"Serviço\"."),
                            this);
    lblServico->setObjectName(QStringLiteral("lblServico"));
    lblServico->setStyleSheet(QStringLiteral("color: red"));
    lblServico->setGeometry(8, 430, 460, 18);
    // No position is given here: CarregaItens places this button once it is known whether the
    // other two are hidden.
    btnOK = new QPushButton(QStringLiteral("&Ok"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setGeometry(560, 420, 95, 28);
    btnSair = new QPushButton(QStringLiteral("&Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    btnSair->setGeometry(664, 420, 95, 28);
    // QDialog presses an auto-default button on Enter; switching that off leaves the key to
    // eventFilter, so Enter in the grid or the city code cannot trigger a button.
    for (QPushButton* b : {btnOK, btnCancelar, btnSair, btnReplicar})
        b->setAutoDefault(false);

    connect(btnOK, &QPushButton::clicked, this, [this] { guardaDialogo([this] { btnOKClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { guardaDialogo([this] { btnCancelarClick(); }); });
    connect(btnSair, &QPushButton::clicked, this, [this] { guardaDialogo([this] { btnSairClick(); }); });
    connect(btnReplicar, &QPushButton::clicked, this, [this] { guardaDialogo([this] { btnReplicarClick(); }); });
    // activated fires only for a choice made by the user, so setCurrentText in CarregaItens does
    // not come through here and that method fills the cities itself. The typed code is dropped
    // because it belonged to the previous state.
    connect(cmbUFPadrao, &QComboBox::activated, this, [this] {
        guardaDialogo([this] {
            preencheCidades(cmbCidadePadrao, cmbUFPadrao->currentText());
            edtCodCidadePadrao->clear();
        });
    });
    // The item data is the city code, so picking a name keeps the code field in step without a
    // lookup.
    connect(cmbCidadePadrao, &QComboBox::activated, this,
            [this] { edtCodCidadePadrao->setText(cmbCidadePadrao->currentData().toString()); });
    edtCodCidadePadrao->installEventFilter(this);
}

TFAlteraCFOPCSTnaNF::~TFAlteraCFOPCSTnaNF() = default;

int TFAlteraCFOPCSTnaNF::Executar(const QString& CFOPs, const QString& CFOPs2, const QString& CodEmpresa,
                                  const QString& TipoPedido, bool AbaterTrocas, bool ExibirServicos,
                                  const QString& CodOper, const QString& CodPedido, bool SemCancelar)
{
    TFAlteraCFOPCSTnaNF dialogo;
    dialogo.CFOPs = CFOPs;
    dialogo.CFOPs2 = CFOPs2;
    // Hide the buttons before CarregaItens runs, since it reads their hidden state to place btnOK.
    // A hidden btnSair also makes podeSair refuse Esc when there are no services.
    if (SemCancelar) {
        dialogo.btnCancelar->hide();
        dialogo.btnSair->hide();
    }
    dialogo.CarregaItens(CodEmpresa, TipoPedido, AbaterTrocas, ExibirServicos, CodOper, CodPedido);
    return dialogoModal::executar(dialogo);
}

void TFAlteraCFOPCSTnaNF::preencheCidades(QComboBox* Combo, const QString& UF)
{
    // Filling starts from an empty list, so cities of the previous state never mix with the new
    // ones. When no list comes back for the state, the combo simply stays empty.
    Combo->clear();
    if (const auto cidades = TCidadesBO::get()->RetornaCidadesEstado(UF.trimmed()))
        for (int i = 0; i < cidades->Count(); ++i)
            Combo->addItem(cidades->GetItem(i)->GetCidade(), cidades->GetItem(i)->GetCodcidade());
    // Qt selects the first item added to an empty combo; resetting to -1 keeps that city from
    // looking as if it had been chosen.
    Combo->setCurrentIndex(-1);
}

void TFAlteraCFOPCSTnaNF::CarregaItens(const QString& CodEmpresa, const QString& TipoPedido, bool AbaterTrocas,
                                       bool ExibirServicos, const QString& CodOper, const QString& CodPedido)
{
    // These keys are kept so that btnCancelarClick can load the same document again.
    codEmpresa_ = CodEmpresa;
    tipoPedido_ = TipoPedido;
    codOper_ = CodOper;
    codPedido_ = CodPedido;
    // bo_ has its own copies of the CFOP texts, and they are set before its load runs.
    bo_.CFOPs = CFOPs;
    bo_.CFOPs2 = CFOPs2;
    bo_.CarregaItens(CodEmpresa, TipoPedido, AbaterTrocas, ExibirServicos, CodOper, CodPedido);
    edtCodEmpresa->setText(bo_.Filial);
    edtData->setText(bo_.Data);
    edtDocumento->setText(bo_.Documento);
    edtCliente->setText(bo_.Cliente);
    cmbUFPadrao->setCurrentText(bo_.UFPadrao);
    // The cities must be in the combo before FValidaCodCidade searches it for the default code.
    // Passing false keeps the opening silent: an unknown default code just leaves no city
    // selected.
    preencheCidades(cmbCidadePadrao, bo_.UFPadrao);
    edtCodCidadePadrao->setText(bo_.CodCidadePadrao);
    FValidaCodCidade(false);
    mostraLinhas();
    // What is shown follows the flag bo_ holds after loading, not the ExibirServicos argument.
    const bool servicos = bo_.ExibeServicos;
    dbgItens->setColumnHidden(ColUF, !servicos);
    dbgItens->setColumnHidden(ColMunicipio, !servicos);
    gpbReplicar->setVisible(servicos);
    lblServico->setVisible(servicos);
    // isHidden tells whether a button was hidden explicitly; isVisible would be false for both
    // here, because the dialog is not on screen yet. With either button left, OK sits at 455, to
    // their left; with both hidden it takes the place of btnSair at 664.
    btnOK->setGeometry(!btnCancelar->isHidden() || !btnSair->isHidden() ? 455 : 664, 420, 95, 28);
    // The product column absorbs the room of the two hidden columns: 618 instead of 384, which is
    // 234 pixels more.
    dbgItens->setColumnWidth(ColProduto, servicos ? 384 : 618);
}

void TFAlteraCFOPCSTnaNF::mostraLinhas()
{
    dbgItens->clearContents();
    dbgItens->setRowCount(static_cast<int>(bo_.Linhas.size()));
    for (int i = 0; i < bo_.Linhas.size(); ++i)
        mostraLinha(i);
}

// Rebuilds one row from bo_, and is called again after each edit of that row. setItem and
// setCellWidget replace what the cell held, and the table takes ownership of the new items and
// combos.
void TFAlteraCFOPCSTnaNF::mostraLinha(int Linha)
{
    const TAlteraCFOPCSTnaNFBO::TLinha& l = bo_.Linhas.at(Linha);
    // The order must match enum Coluna and the header labels, because the index doubles as the
    // column number.
    const QStringList valores{l.CODPROD, l.PRODUTO, l.CST, l.CFOP, l.UF, l.MUNICIPIO};
    for (int c = 0; c < valores.size(); ++c) {
        auto* celula = new QTableWidgetItem(valores.at(c));
        // Grey marks an item with a tax profile, as the legend under the grid explains.
        if (l.ID_PERFILIMPOSTO_TRIBUTACAO > 0) {
            celula->setBackground(QColor(0xC7, 0xC7, 0xC7));
            celula->setForeground(Qt::black);
        }
        dbgItens->setItem(Linha, c, celula);
    }
    if (!l.Servico() || !bo_.ExibeServicos)
        return;
    // The state and city of a service are chosen from their lists.
    auto* uf = new QComboBox(dbgItens);
    uf->addItems(kEstados);
    uf->setCurrentText(l.UF);
    uf->setObjectName(QStringLiteral("UF%1").arg(Linha));
    // The row number is captured when the combo is made, so sorting or moving grid rows would send
    // the choice to the wrong item. The inner lambda captures by reference and therefore relies on
    // guardaDialogo running it before returning.
    connect(uf, &QComboBox::activated, this,
            [this, Linha, uf] { guardaDialogo([&] { UFLinhaEscolhida(Linha, uf->currentText()); }); });
    dbgItens->setCellWidget(Linha, ColUF, uf);
    auto* cidade = new QComboBox(dbgItens);
    cidade->setObjectName(QStringLiteral("MUNICIPIO%1").arg(Linha));
    preencheCidades(cidade, l.UF);
    // findData gives -1 for a code outside this state's list, which leaves the combo without a
    // selection.
    cidade->setCurrentIndex(cidade->findData(l.CODCIDADE));
    connect(cidade, &QComboBox::activated, this, [this, Linha, cidade] {
        guardaDialogo([&] { CidadeLinhaEscolhida(Linha, cidade->currentData().toString()); });
    });
    dbgItens->setCellWidget(Linha, ColMunicipio, cidade);
}

void TFAlteraCFOPCSTnaNF::posiciona(int Linha, int Coluna)
{
    // Callers may pass -1 when no row was current; the cursor then stays where it is.
    if (Linha >= 0 && Linha < dbgItens->rowCount())
        dbgItens->setCurrentCell(Linha, Coluna);
}

void TFAlteraCFOPCSTnaNF::UFLinhaEscolhida(int Linha, const QString& UF)
{
    // The old city belongs to the old state, so name and code are cleared together. Going from SP
    // to RJ leaves the row with RJ and no city, and the redraw fills its combo with the cities of
    // RJ.
    TAlteraCFOPCSTnaNFBO::TLinha& l = bo_.Linhas[Linha];
    l.UF = UF;
    l.MUNICIPIO.clear();
    l.CODCIDADE.clear();
    mostraLinha(Linha);
}

void TFAlteraCFOPCSTnaNF::CidadeLinhaEscolhida(int Linha, const QString& CodCidade)
{
    using R = TAlteraCFOPCSTnaNFBO::TResultadoCidade;
    const R r = bo_.FValidaCidadeLinha(Linha, CodCidade);
    // The row is redrawn whatever the result, so the combo shows the city bo_ now holds instead of
    // the one just clicked.
    mostraLinha(Linha);
    if (r == R::Aceita)
        return;
    posiciona(Linha, ColMunicipio);
    TMessageUtil::MostrarAlerta(r == R::SemAtividade
                                    ? QStringLiteral("Não existe nenhuma \"Atividade de NFS-e\" relacionada ao serviço "
                                                     "para o município configurado.")
                                    : QStringLiteral("A alíquota de ISS vinculada a este município deve ser maior que "
                                                     "zero."));
}

bool TFAlteraCFOPCSTnaNF::FValidaCodCidade(bool Avisar)
{
    // The lookup uses the normalized code, and on success that form is written back to the field,
    // where btnReplicarClick reads it.
    const QString codigo = TAlteraCFOPCSTnaNFBO::NormalizaCodCidade(edtCodCidadePadrao->text());
    if (!codigo.isEmpty()) {
        const int i = cmbCidadePadrao->findData(codigo);
        if (i >= 0) {
            edtCodCidadePadrao->setText(codigo);
            cmbCidadePadrao->setCurrentIndex(i);
            return true;
        }
    }
    cmbCidadePadrao->setCurrentIndex(-1);
    // The silent call returns true even without a match and leaves the typed text alone; only the
    // selection is lost.
    if (!Avisar)
        return true;
    // Must be read before the field is cleared, because it decides between the "not registered"
    // and the "cannot be blank" message.
    const bool digitado = !edtCodCidadePadrao->text().trimmed().isEmpty();
    edtCodCidadePadrao->clear();
    TMessageUtil::MostrarAlerta(digitado ? QStringLiteral("Esta cidade não foi cadastrada.")
                                         : QStringLiteral("Código da cidade não pode ficar em branco."),
                                edtCodCidadePadrao);
    edtCodCidadePadrao->setFocus();
    return false;
}

void TFAlteraCFOPCSTnaNF::btnReplicarClick()
{
    // Rebuilding the grid in mostraLinhas loses the current cell, so the row is remembered first.
    const int atual = dbgItens->currentRow();
    // A true result means the code field and the selected city agree, so code and name can be
    // passed to Replica as a pair.
    if (!FValidaCodCidade(true))
        return;
    QStringList semAtividade, semAliquota;
    bo_.Replica(cmbUFPadrao->currentText().trimmed(), edtCodCidadePadrao->text(), cmbCidadePadrao->currentText(),
                semAtividade, semAliquota);
    mostraLinhas();
    // The two lists are independent, so one replication can raise both messages, one after the
    // other.
    if (!semAtividade.isEmpty())
        TMessageUtil::MostrarAlerta(QStringLiteral("O município \"") + cmbCidadePadrao->currentText()
                                    + QLatin1Char('/') + cmbUFPadrao->currentText()
                                    + QStringLiteral("\" não possui nenhuma \"Atividade de NFS-e\" relacionada ao(s) "
                                                     "seguinte(s) serviço(s): \r\r")
                                    + semAtividade.join(QLatin1Char('\r')));
    if (!semAliquota.isEmpty())
        TMessageUtil::MostrarAlerta(
            QStringLiteral("O(s) seguinte(s) serviço(s) deve(m) possuir a alíquota ISS maior que zero:\r\r")
            + semAliquota.join(QLatin1Char('\r')));
    // After a refusal the cursor goes to the Município column of the row that was current before,
    // not to the refused service.
    posiciona(atual, !semAtividade.isEmpty() || !semAliquota.isEmpty() ? ColMunicipio : dbgItens->currentColumn());
}

void TFAlteraCFOPCSTnaNF::btnOKClick()
{
    // The public CFOP fields may have changed since loading, so bo_ gets them again before it
    // checks the items.
    bo_.CFOPs = CFOPs;
    bo_.CFOPs2 = CFOPs2;
    const TAlteraCFOPCSTnaNFBO::TRecusa recusa = bo_.FValidaItens();
    // An empty message means there was no refusal. Otherwise the cursor moves to the refused row
    // before the alert, in the Município column if that was the cause and in CFOP for any other,
    // and nothing is written.
    if (!recusa.Mensagem.isEmpty()) {
        posiciona(recusa.Linha, recusa.Coluna == QLatin1String("MUNICIPIO") ? ColMunicipio : ColCFOP);
        TMessageUtil::MostrarAlerta(recusa.Mensagem);
        return;
    }
    // accept comes after the write, so if Grava throws, the dialog is not closed as accepted.
    bo_.Grava();
    accept();
}

void TFAlteraCFOPCSTnaNF::btnCancelarClick()
{
    CarregaItens(codEmpresa_, tipoPedido_, false, false, codOper_, codPedido_);
}

bool TFAlteraCFOPCSTnaNF::podeSair()
{
    // With services present the user's answer alone decides, even when btnSair is hidden. That is
    // why this test comes before the next one.
    if (bo_.TemServico)
        return TMessageUtil::Confirmar(
            QStringLiteral("Ao sair desta rotina sem confirmar as alterações, o sistema \rpreencherá todos os itens do "
                           "tipo serviço, com as \rinformações de estado e município da própria filial.\r\rDeseja "
                           "continuar?"));
    if (btnSair->isHidden()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Informe os dados desejados e clique em \"OK\"."));
        return false;
    }
    return true;
}

void TFAlteraCFOPCSTnaNF::btnSairClick()
{
    // Calls the base version on purpose: the overridden reject would ask podeSair a second time.
    if (podeSair())
        QDialog::reject();
}

void TFAlteraCFOPCSTnaNF::reject()
{
    // Esc
    guardaDialogo([this] {
        if (podeSair())
            QDialog::reject();
    });
}

void TFAlteraCFOPCSTnaNF::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    // The public CFOP texts are put on screen here, so they can still be set after construction.
    edtCFOPs->setText(CFOPs);
    edtCFOPs2->setText(CFOPs2);
}

bool TFAlteraCFOPCSTnaNF::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(Evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (Objeto == edtCodCidadePadrao) {
                guardaDialogo([this] { FValidaCodCidade(true); });
                // Returning true consumes Enter, whether or not the code was accepted, so the
                // dialog does not handle it as well.
                return true;
            }
            if (Objeto == dbgItens) {
                // The Enter key's checks of the current row.
                static const char* colunas[] = {"", "", "", "CFOP", "UF", "MUNICIPIO"};
                // The column number indexes colunas, so the array must follow enum Coluna: 3 gives
                // "CFOP", 0 to 2 give an empty name. With no current cell it is -1 and an empty
                // name is passed too.
                const int c = dbgItens->currentColumn();
                guardaDialogo([&] {
                    const auto recusa = bo_.FValidaLinha(
                        dbgItens->currentRow(), c >= 0 && c < 6 ? QString::fromLatin1(colunas[c]) : QString());
                    if (!recusa.Mensagem.isEmpty()) {
                        // Only a CFOP refusal moves the cursor; any other leaves it on the cell
                        // where Enter was pressed. When nothing is refused, focus goes on to the
                        // next widget.
                        if (recusa.Coluna == QLatin1String("CFOP"))
                            posiciona(recusa.Linha, ColCFOP);
                        TMessageUtil::MostrarAlerta(recusa.Mensagem);
                    } else
                        focusNextChild();
                });
                return true;
            }
        }
    }
    return QDialog::eventFilter(Objeto, Evento);
}
