/*
 * Asks for a replacement sale type for customers and another for special prices, each through a
 * code edit paired with a list of the same offered types. Typing a code selects its list entry,
 * and choosing an entry writes its code into the edit, so the results are read from the edits
 * alone. Enter checks one edit and moves on; Ok checks both again and accepts only when neither is
 * refused. The caller should read the codes only after acceptance, since the edits keep their text
 * when the dialog is closed another way.
 */
#include "registers/sales/screens/ajuste_tipo_venda.h"

#include "core/funcoes/message_util.h"
#include "core/texto/preenchimento.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The code as the types keep it; "0000" stands for none.
QString completo(const QString& Texto)
{
    return FStrZero(Texto, 4);
}

}  // namespace

TFAjusteTipoVenda::TFAjusteTipoVenda(const QList<QPair<QString, QString>>& Oferecidos, bool PrecosVinculados,
                                     QWidget* Dono)
    : QDialog(Dono), oferecidos_(Oferecidos), precosVinculados_(PrecosVinculados)
{
    setObjectName(QStringLiteral("FAjusteTipoVenda"));
    setWindowTitle(QStringLiteral("Ajuste de tipo de venda desativado"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* fora = new QVBoxLayout(this);
    pnlInformacao = new QWidget(this);
    pnlInformacao->setObjectName(QStringLiteral("pnlInformacao"));
    fora->addWidget(pnlInformacao);
    auto* grade = new QGridLayout(pnlInformacao);
    lblInformacao = new QLabel(QStringLiteral("O tipo de venda que está sendo desativado possui vinculo com clientes "
                                              "e/ou preços especiais.\n\nInforme um novo tipo de venda ou deixe em "
                                              "branco para somente retirar os vínculos."),
                               pnlInformacao);
    lblInformacao->setObjectName(QStringLiteral("lblInformacao"));
    lblInformacao->setWordWrap(true);
    grade->addWidget(lblInformacao, 0, 0, 1, 2);

    // Lays out a title, an edit and a list on grid rows Linha and Linha + 1, and hands the widgets
    // back through the references E and L. Called with 1 and 3 it fills rows 1 to 4, between the
    // message in row 0 and the button in row 5.
    const auto par = [this, grade](int Linha, const QString& Titulo, const char* Edit, const char* Lista, bool Negrito,
                                   QLineEdit*& E, QComboBox*& L) {
        auto* rotulo = new QLabel(Titulo, pnlInformacao);
        if (Negrito) {
            QFont f = rotulo->font();
            f.setBold(true);
            rotulo->setFont(f);
        }
        grade->addWidget(rotulo, Linha, 0, 1, 2);
        E = new QLineEdit(pnlInformacao);
        E->setObjectName(QLatin1String(Edit));
        E->setMaxLength(4);
        E->setFixedWidth(60);
        E->installEventFilter(this);
        L = new QComboBox(pnlInformacao);
        L->setObjectName(QLatin1String(Lista));
        // The description is what the list shows; the code goes in as the item's data, which is
        // what findData and currentData work on.
        for (const auto& [codigo, descricao] : oferecidos_)
            L->addItem(descricao, codigo);
        // A combo box selects its first entry by itself when items are added. Clearing that keeps
        // the list from showing a type the user never chose.
        L->setCurrentIndex(-1);
        grade->addWidget(E, Linha + 1, 0);
        grade->addWidget(L, Linha + 1, 1);
        QLineEdit* edit = E;
        QComboBox* lista = L;
        // textEdited and activated fire only for what the user does, not for setText or
        // setCurrentIndex, so these two handlers cannot set each other off.
        connect(edit, &QLineEdit::textEdited, this, [this, edit, lista] { digitado(edit, lista); });
        connect(lista, &QComboBox::activated, this, [edit, lista] { edit->setText(lista->currentData().toString()); });
    };
    par(1, QStringLiteral("Tipo de venda para clientes"), "edtCodTVCliente", "cmbTVCliente", false, edtCodTVCliente,
        cmbTVCliente);
    par(3, QStringLiteral("Tipo de venda para preços especiais"), "edtCodTVPrecos", "cmbTVPrecos", true, edtCodTVPrecos,
        cmbTVPrecos);
    btnOkAlteracao = new QPushButton(QStringLiteral("&Ok"), pnlInformacao);
    btnOkAlteracao->setObjectName(QStringLiteral("btnOkAlteracao"));
    // Push buttons in a dialog are auto-default, so Enter in an edit could press Ok. Here Enter
    // belongs to eventFilter.
    btnOkAlteracao->setAutoDefault(false);
    grade->addWidget(btnOkAlteracao, 5, 1, Qt::AlignRight);
    connect(btnOkAlteracao, &QPushButton::clicked, this, [this] { btnOkAlteracaoClick(); });
    setFixedSize(480, 220);
}

QString TFAjusteTipoVenda::CodigoClientes() const
{
    // After acceptance this is either empty or the completed code that valida wrote back, so a
    // typed "12" is read as "0012".
    return edtCodTVCliente->text().trimmed();
}

QString TFAjusteTipoVenda::CodigoPrecos() const
{
    return edtCodTVPrecos->text().trimmed();
}

void TFAjusteTipoVenda::digitado(QLineEdit* Edit, QComboBox* Lista)
{
    // The text is completed on every keystroke, so while "12" is being typed the list first looks
    // for "0001" and then for "0012". Without a match findData gives -1, which leaves the list
    // with nothing selected.
    Lista->setCurrentIndex(Lista->findData(completo(Edit->text())));
}

bool TFAjusteTipoVenda::valida(QLineEdit* Edit, QComboBox* Lista, QWidget* Seguinte)
{
    const QString codigo = completo(Edit->text());
    // The completed code replaces the typed one before the lookup, so the edit ends up with the
    // same form that the list holds.
    Edit->setText(codigo);
    const int i = Lista->findData(codigo);
    if (i < 0) {
        // A refused code is removed, so it cannot be read later as a choice. The focus does not
        // move on, and the false result makes Ok stop.
        Edit->clear();
        TMessageUtil::MostrarInformacao(QStringLiteral("Tipo de venda não cadastrado."), Edit);
        return false;
    }
    Lista->setCurrentIndex(i);
    Seguinte->setFocus();
    return true;
}

bool TFAjusteTipoVenda::FValidaTVCliente()
{
    return valida(edtCodTVCliente, cmbTVCliente, edtCodTVPrecos);
}

bool TFAjusteTipoVenda::FValidaTVPrecos()
{
    return valida(edtCodTVPrecos, cmbTVPrecos, btnOkAlteracao);
}

void TFAjusteTipoVenda::btnOkAlteracaoClick()
{
    if (precosVinculados_ && edtCodTVPrecos->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Informe o tipo de venda para preços especiais."), edtCodTVPrecos);
        return;
    }
    // A zero code means no type. Emptying the edit here makes it count as blank in the steps
    // below, so it is not looked up among the offered types.
    for (QLineEdit* e : {edtCodTVCliente, edtCodTVPrecos})
        if (!e->text().trimmed().isEmpty() && completo(e->text()) == QLatin1String("0000"))
            e->clear();
    // A blank edit skips its check, which is how the customers can be left without a new type.
    // When a code is refused the message has already been shown, so the method just returns and
    // the dialog stays open.
    if (!edtCodTVCliente->text().trimmed().isEmpty() && !FValidaTVCliente())
        return;
    if (!edtCodTVPrecos->text().trimmed().isEmpty() && !FValidaTVPrecos())
        return;
    // "0000" emptied above cannot be a special prices' type: demanded again.
    if (precosVinculados_ && edtCodTVPrecos->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Informe o tipo de venda para preços especiais."), edtCodTVPrecos);
        return;
    }
    // At this point each edit is either blank or holds an offered code, and the special prices'
    // edit is filled whenever prices are linked.
    accept();
}

bool TFAjusteTipoVenda::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // The constructor installs this filter on both edits, so Enter is caught before the edit or
    // the dialog handles it. Other keys and objects go on to QDialog.
    if (Evento->type() == QEvent::KeyPress && (Objeto == edtCodTVCliente || Objeto == edtCodTVPrecos)) {
        const int tecla = static_cast<QKeyEvent*>(Evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            auto* edit = static_cast<QLineEdit*>(Objeto);
            const bool clientes = edit == edtCodTVCliente;
            // A zero code is not checked: the focus simply moves to the next widget and the text
            // stays until Ok empties it. For other codes the result can be ignored, because valida
            // itself moves the focus or shows the message.
            if (completo(edit->text()) != QLatin1String("0000"))
                clientes ? FValidaTVCliente() : FValidaTVPrecos();
            else
                (clientes ? static_cast<QWidget*>(edtCodTVPrecos) : btnOkAlteracao)->setFocus();
            // Returning true ends the key press here, even after a refused code, so it does not
            // travel on to the dialog.
            return true;
        }
    }
    return QDialog::eventFilter(Objeto, Evento);
}
