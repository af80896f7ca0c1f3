/*
 * Keeps a typed brand code and a list of brand names pointing at the same brand, with the code's
 * text as the value that counts. Carrega fills cdsMarcas and then the list, whose items carry the
 * ID as their data. Typing moves the list with its signals blocked, and choosing in the list
 * writes the code, which comes back through the same path. The event filter decides when a code is
 * validated, depending on whether the window is a TFrmBasico.
 */
#include "model/produto/tabelas/screens/frame_marcas.h"

#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/frm_basico.h"
#include "model/produto/tabelas/cad_marcas_controller.h"
#include "model/produto/tabelas/screens/campos_marca.h"
#include "model/produto/tabelas/screens/cadastro_marcas.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFrameMarcas::TFrameMarcas(QWidget* Pai) : QFrame(Pai)
{
    setObjectName(QStringLiteral("FrameMarcas"));
    cdsMarcas = NovoDataSetMarcas(this);

    edtCodMarca = NovoEditCodigoMarca(this);
    btnIncluiMarca = new QPushButton(QStringLiteral("+"), this);
    btnIncluiMarca->setObjectName(QStringLiteral("btnIncluiMarca"));
    btnIncluiMarca->setToolTip(QStringLiteral("Inclui marca de produto"));
    // Inside a dialog an auto-default button could be pressed by Enter, which here has to move on
    // from the code field.
    btnIncluiMarca->setAutoDefault(false);
    cmbMostraMarca = new QComboBox(this);
    cmbMostraMarca->setObjectName(QStringLiteral("cmbMostraMarca"));

    connect(edtCodMarca, &QLineEdit::textChanged, this, [this] { codigoAlterado(); });
    // activated fires only for a choice by the user, so index changes made by the code do not
    // write back to the text.
    connect(cmbMostraMarca, qOverload<int>(&QComboBox::activated), this, [this] { escolhaNaLista(); });
    connect(btnIncluiMarca, &QPushButton::clicked, this, [this] {
        try {
            btnIncluiMarcaClick();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(MensagemDe(e));
        }
    });
    edtCodMarca->installEventFilter(this);
    cmbMostraMarca->installEventFilter(this);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Marca"), this));
    layout->addWidget(edtCodMarca);
    layout->addWidget(btnIncluiMarca);
    layout->addWidget(cmbMostraMarca, 1);
}

TFrameMarcas::~TFrameMarcas() = default;

void TFrameMarcas::Carrega()
{
    TCadMarcasController::getInstancia()->CarregaMarcas(*cdsMarcas, 2);
    preencheLista();
}

// Rebuilds the list from the dataset; an inactive dataset leaves it empty. Signals are blocked
// because clearing and adding items change the current index.
void TFrameMarcas::preencheLista()
{
    const QSignalBlocker bloqueio(cmbMostraMarca);
    cmbMostraMarca->clear();
    if (cdsMarcas->Active()) {
        for (cdsMarcas->First(); !cdsMarcas->Eof(); cdsMarcas->Next())
            cmbMostraMarca->addItem(cdsMarcas->FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                                    cdsMarcas->FieldByName(QStringLiteral("ID")).AsInteger());
    }
    // The first item added to an empty combo box becomes current by itself, so the choice is set
    // again from the code typed.
    codigoAlterado();
}

void TFrameMarcas::codigoAlterado()
{
    // The list's key follows the code typed; an unknown code chooses nothing.
    const QString codigo = edtCodMarca->text().trimmed();
    const QSignalBlocker bloqueio(cmbMostraMarca);
    // The lookup is by number, so 007 finds ID 7. An index of -1 leaves the list with no choice.
    cmbMostraMarca->setCurrentIndex(codigo.isEmpty() ? -1 : cmbMostraMarca->findData(codigo.toInt()));
}

// With nothing chosen the data is invalid and the typed code stays as it is. Otherwise the ID
// replaces the text, so 007 becomes 7.
void TFrameMarcas::escolhaNaLista()
{
    const QVariant chave = cmbMostraMarca->currentData();
    if (chave.isValid() && !chave.isNull())
        edtCodMarca->setText(QString::number(chave.toInt()));
}

bool TFrameMarcas::ValidaMarca()
{
    const QString codigo = edtCodMarca->text().trimmed();
    if (codigo.isEmpty())
        return true;
    bool numero = false;
    const int id = codigo.toInt(&numero);
    // A text that is not a number is looked up as 0.
    if (cdsMarcas->Active() && !cdsMarcas->IsEmpty() && cmbMostraMarca->findData(numero ? id : 0) >= 0) {
        codigoAlterado();
        return true;
    }
    TMessageUtil::MostrarAlerta(QStringLiteral("Marca de produto não cadastrada."));
    // Clearing fires textChanged, which also removes the choice in the list.
    edtCodMarca->clear();
    edtCodMarca->setFocus();
    return false;
}

void TFrameMarcas::btnIncluiMarcaClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        {
            // The inner block destroys the register window before the brands are read again.
            TFrmCadastroDeMarcas cadastro(QApplication::activeWindow());
            cadastro.setWindowFlag(Qt::Window);
            dialogoModal::executar(cadastro);
        }
        TCadMarcasController::getInstancia()->CarregaMarcas(*cdsMarcas, 2);
        // Also repeats the lookup of the typed code, so a brand just registered under it becomes
        // chosen.
        preencheLista();
    } catch (...) {
        // Override cursors stack, so this one must be removed on the failure path as well, or the
        // wait cursor would stay.
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
}

bool TFrameMarcas::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // On a form of the program the form sees Enter first and moves the
    // focus: the key it recorded tells that the field is left with Enter.
    auto* form = qobject_cast<TFrmBasico*>(window());
    const auto comEnter = [form] { return form && form->UltimaTeclaEnter(); };
    switch (Evento->type()) {
    case QEvent::KeyPress:
        // Only outside a TFrmBasico does the field see Enter itself. Consuming the key when
        // validation fails keeps it from acting on the window.
        if (!form && Objeto == edtCodMarca) {
            const int tecla = static_cast<QKeyEvent*>(Evento)->key();
            if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && !ValidaMarca())
                return true;
        }
        break;
    case QEvent::FocusOut:
        if (Objeto == edtCodMarca && comEnter())
            ValidaMarca();
        else if (Objeto == cmbMostraMarca)
            escolhaNaLista();
        break;
    case QEvent::FocusIn:
        // Arriving with Enter and an empty code opens the list at once, so the brand can be picked
        // by name.
        if (Objeto == cmbMostraMarca && edtCodMarca->text().trimmed().isEmpty() && comEnter())
            cmbMostraMarca->showPopup();
        break;
    default:
        break;
    }
    return QFrame::eventFilter(Objeto, Evento);
}
