/*
 * Shows the dialog that picks a seller and a period and prints the matching orders. The typed code
 * and the seller list keep each other in step through signals, and the event filter checks a field
 * when Enter is pressed in it. BtOKClick repeats those checks, fetches the orders through bo_,
 * asks for the destination and prints while the progress bar advances. Panel1 being disabled marks
 * a print in progress, and keyPressEvent relies on that to ignore Escape.
 */
#include "invoicing/entrydialogs/printing/screens/f_con_ped_vend.h"

#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/linha_periodo.h"
#include "core/texto/formato_br.h"
#include "printing/screens/tela_imp.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TFConPedVend::TFConPedVend(TSQLConnection* Conexao, const QString& CodEmpresa, QWidget* Dono)
    : TDialogoTeclas(TDialogoTeclas::Enter, Dono), bo_(Conexao), codEmpresa_(CodEmpresa)
{
    setObjectName(u"FConPedVend"_s);
    setWindowTitle(u"Imprimir Pedidos por Vendedor/Data"_s);
    auto* layout = new QVBoxLayout(this);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(u"Panel1"_s);
    auto* g = new QGridLayout(Panel1);
    CodVendedor = new QLineEdit(Panel1);
    CodVendedor->setObjectName(u"CodVendedor"_s);
    CodVendedor->setMaxLength(4);
    CodVendedor->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), CodVendedor));
    MostraVendedor = new QComboBox(Panel1);
    MostraVendedor->setObjectName(u"MostraVendedor"_s);
    vendedores_ = bo_.Vendedores();
    // The name is what the user sees; the code travels as item data, which is what the findData
    // calls search.
    for (const auto& v : vendedores_)
        MostraVendedor->addItem(v.Nome, v.Codigo);
    // A combo box selects its first item once it is filled; -1 leaves no seller chosen.
    MostraVendedor->setCurrentIndex(-1);
    DataIni = new QLineEdit(Panel1);
    DataIni->setObjectName(u"DataIni"_s);
    DataFim = new QLineEdit(Panel1);
    DataFim->setObjectName(u"DataFim"_s);
    CkPagina = new QCheckBox(u"Um pedido por página"_s, Panel1);
    CkPagina->setObjectName(u"CkPagina"_s);
    BtOK = new QPushButton(u"&Ok"_s, Panel1);
    BtOK->setObjectName(u"BtOK"_s);
    // Otherwise Enter could press this button through the dialog's default-button handling.
    BtOK->setAutoDefault(false);
    g->addWidget(new QLabel(u"Vendedor:"_s, Panel1), 0, 0);
    g->addWidget(CodVendedor, 0, 1);
    g->addWidget(MostraVendedor, 0, 2, 1, 2);
    PMontaLinhaPeriodo(g, 1, Panel1, u"Período:"_s, DataIni, DataFim);
    g->addWidget(CkPagina, 2, 1, 1, 2);
    g->addWidget(BtOK, 2, 3);
    layout->addWidget(Panel1);
    Progresso = new QProgressBar(this);
    Progresso->setObjectName(u"Progresso"_s);
    layout->addWidget(Progresso);
    for (QWidget* w : std::initializer_list<QWidget*>{CodVendedor, DataIni, DataFim})
        w->installEventFilter(this);

    connect(BtOK, &QPushButton::clicked, this, &TFConPedVend::BtOKClick);
    // textEdited fires for typing only, so the setText calls elsewhere do not come back here.
    // Typing "7" looks up "0007"; with no match, findData gives -1 and the list shows no seller.
    connect(CodVendedor, &QLineEdit::textEdited, this, [this](const QString& Texto) {
        MostraVendedor->setCurrentIndex(MostraVendedor->findData(Texto.trimmed().rightJustified(4, QLatin1Char('0'))));
    });
    // activated reports the user's choice only, so the setCurrentIndex calls in the code do not
    // rewrite the typed text.
    connect(MostraVendedor, &QComboBox::activated, this,
            [this](int Indice) { CodVendedor->setText(MostraVendedor->itemData(Indice).toString()); });
}

void TFConPedVend::Executar(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    TFConPedVend tela(Conexao, CodEmpresa);
    dialogoModal::executar(tela);
}

bool TFConPedVend::ValidaVendedor()
{
    const QString codigo = CodVendedor->text().trimmed();
    // No code means every seller, so an empty field is valid.
    if (codigo.isEmpty())
        return true;
    // The padded text is written back to the field, because both the lookup below and the later
    // query use it.
    CodVendedor->setText(TFuncoes::PreencherZerosEsquerda(codigo, 4));
    const int indice = MostraVendedor->findData(CodVendedor->text());
    if (indice < 0) {
        TMessageUtil::MostrarAlerta(u"Vendedor não Cadastrado !"_s);
        CodVendedor->clear();
        CodVendedor->setFocus();
        return false;
    }
    MostraVendedor->setCurrentIndex(indice);
    return true;
}

// A blank start is 01/01/1900 and a blank end 01/01/2999.
bool TFConPedVend::validaDatas()
{
    // Both dates are filled whichever field asked for the check, so Enter on a blank start also
    // completes a blank end. The period is compared only once the start date has passed its own
    // check.
    if (DataIni->text().trimmed().isEmpty())
        DataIni->setText(u"01/01/1900"_s);
    if (DataFim->text().trimmed().isEmpty())
        DataFim->setText(u"01/01/2999"_s);
    return TFuncoesTela::ValidarData(DataIni, u"Data Inicial"_s, false, 0) &&
           TFuncoesTela::ValidarPeriodo(DataIni, DataFim, u"Data Inicial"_s, u"Data Final"_s, u"Fim"_s, 0, true);
}

void TFConPedVend::BtOKClick()
{
    if (!ValidaVendedor() || !validaDatas())
        return;
    const auto pedidos = bo_.Pedidos(formatoBR::lerData(DataIni->text()), formatoBR::lerData(DataFim->text()),
                                     codEmpresa_, CodVendedor->text());
    // Tested before the destination is asked for; the dialog stays open so that another period can
    // be tried.
    if (pedidos.isEmpty()) {
        TMessageUtil::MostrarInformacao(u"Não há dados para este relatório!"_s);
        return;
    }
    TTelaImp* destino = TTelaImp::TelaImp();
    const QString opcao = destino->Executar();
    // "C" skips the printing and "V" asks for a preview; other answers print directly. In each
    // case the dialog then closes through accept.
    if (opcao != QLatin1String("C")) {
        Panel1->setEnabled(false);
        Progresso->setMaximum(static_cast<int>(pedidos.size()));
        Progresso->setValue(0);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Events are processed so that the bar repaints during the loop, but user input is held
        // back so that no click or key acts in the middle of the job. Imprime handles a
        // std::exception itself, so after such a failure the cursor and panel are still restored.
        TPedidosPorVendedorBO::Imprime(pedidos, opcao == QLatin1String("V"), CkPagina->isChecked(), [this](int Feitos) {
            Progresso->setValue(Feitos);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        QApplication::restoreOverrideCursor();
        Panel1->setEnabled(true);
    }
    accept();
}

void TFConPedVend::keyPressEvent(QKeyEvent* Evento)
{
    switch (Evento->key()) {
    case Qt::Key_Escape:
        if (!Panel1->isEnabled())
            return;
        // Escape works in two steps: with something typed in any of the three fields it clears
        // them and returns to the seller, and only with all three blank does it close the dialog.
        if (CodVendedor->text().trimmed().isEmpty() && DataIni->text().trimmed().isEmpty() &&
            DataFim->text().trimmed().isEmpty()) {
            reject();
            return;
        }
        CodVendedor->clear();
        DataIni->clear();
        DataFim->clear();
        CodVendedor->setFocus();
        return;
    case Qt::Key_Up:
        // While the seller list is dropped down, Up must not move the focus to another field.
        if (!(MostraVendedor->hasFocus() && MostraVendedor->view()->isVisible()))
            focusPreviousChild();
        return;
    default:
        TDialogoTeclas::keyPressEvent(Evento);
    }
}

bool TFConPedVend::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(Evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // Enter is consumed whether or not the check passes, so it does not travel on to the
            // dialog; a failed check just leaves the focus from moving on. Both the main and the
            // keypad key count.
            const bool passa = Objeto == CodVendedor ? ValidaVendedor()
                               : Objeto == DataIni   ? validaDatas()
                               : Objeto == DataFim   ? validaDatas()
                                                     : true;
            if (passa)
                focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(Objeto, Evento);
}
