/*
 * Edits the recipient data of an invoice complement in a modal form, or just shows it when
 * somenteConsulta_ is set. The constructor builds the widgets, wires the checks and loads the
 * complement through escreveCampos; OK goes through leCampos and bo_, and only a record that
 * passes is copied to complemento_. Enter first runs the focused edit's check, then reaches
 * keyPressEvent, with ficar_ carrying a refusal from one to the other. The row selected in
 * MostraTipoPes decides the mask of the CPF/CNPJ edit, so it has to be set before mascaraDocumento
 * is called.
 */
#include "invoicing/dialogs/customer/screens/f_dados_cliente_av.h"

#include "core/conexao/conexao.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "invoicing/dialogs/screens/guarda_dialogo.h"
#include "model/fiscal/complementos/complnf.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace {

// Names and places a widget and returns it with its own type, so that creating, placing and
// assigning it to a member fit in one expression.
template <class W>
W* poeClienteAv(W* Widget, const QString& Nome, int X, int Y, int Largura, int Altura = 21)
{
    Widget->setObjectName(Nome);
    Widget->setGeometry(X, Y, Largura, Altura);
    return Widget;
}

// Upper (or lower) case as the clerk types.
void caixaClienteAv(QLineEdit* Edit, bool Maiusculas = true)
{
    QObject::connect(Edit, &QLineEdit::textEdited, Edit, [Edit, Maiusculas](const QString& Texto) {
        const QString convertido = Maiusculas ? Texto.toUpper() : Texto.toLower();
        if (convertido != Texto) {
            // Setting the text moves the cursor to the end, so its place is put back. Without
            // this, a letter typed in the middle of a name would throw the clerk to the end of the
            // line.
            const int cursor = Edit->cursorPosition();
            Edit->setText(convertido);
            Edit->setCursorPosition(cursor);
        }
    });
}

// In these masks 9 demands a digit, and the part after the semicolon is the character shown for a
// blank. The masked texts are 14 and 18 characters long, for 11 and 14 digits.
const QString kMascaraCpf = QStringLiteral("999.999.999-99;_");
const QString kMascaraCnpj = QStringLiteral("99.999.999/9999-99;_");

}  // namespace

TFDadosClienteAv::TFDadosClienteAv(const QString& CodOper, const QString& CodCliente, bool SomenteConsulta,
                                   TComplnf& Complemento, QWidget* Dono)
    : QDialog(Dono),
      bo_(std::make_unique<TDadosClienteAvBO>(TConexao::get()->GetConexao(), CodOper, CodCliente)),
      complemento_(Complemento),
      somenteConsulta_(SomenteConsulta)
{
    setObjectName(QStringLiteral("FDadosClienteAv"));
    setWindowTitle(QStringLiteral("Dados do Cliente Avulso"));
    setFixedSize(560, 420);
    // The edits and lookups sit on this panel while the buttons belong to the dialog, so showEvent
    // can disable the data with one call and still leave BtSair usable.
    Painel = poeClienteAv(new QWidget(this), QStringLiteral("Painel"), 0, 0, 560, 370);
    int y = 8;
    // Places a caption and a field on the current row without moving y. The caller advances it,
    // after adding a combo where the row has one. The field's own object name is passed back in
    // because poeClienteAv sets the name again.
    auto linha = [&](const QString& Rotulo, QWidget* Campo, int Largura) {
        poeClienteAv(new QLabel(Rotulo, Painel), {}, 10, y + 2, 110);
        poeClienteAv(Campo, Campo->objectName(), 125, y, Largura);
    };
    auto edit = [&](const QString& Nome, int Tamanho) {
        auto* e = new QLineEdit(Painel);
        e->setObjectName(Nome);
        e->setMaxLength(Tamanho);
        return e;
    };
    Nome = edit(QStringLiteral("Nome"), 60);
    linha(QStringLiteral("Nome"), Nome, 420), y += 24;
    Endereco = edit(QStringLiteral("Endereco"), 60);
    linha(QStringLiteral("Logradouro"), Endereco, 420), y += 24;
    NumeroNfe = edit(QStringLiteral("NumeroNfe"), 5);
    linha(QStringLiteral("Número"), NumeroNfe, 60), y += 24;
    ComplementoNfe = edit(QStringLiteral("ComplementoNfe"), 60);
    linha(QStringLiteral("Complemento"), ComplementoNfe, 420), y += 24;
    Bairro = edit(QStringLiteral("Bairro"), 30);
    linha(QStringLiteral("Bairro"), Bairro, 250), y += 24;
    Telefone = edit(QStringLiteral("Telefone"), 14);
    linha(QStringLiteral("Telefone"), Telefone, 130), y += 24;
    Estado = edit(QStringLiteral("Estado"), 2);
    linha(QStringLiteral("Estado"), Estado, 40), y += 24;
    CodCidade = edit(QStringLiteral("CodCidade"), 5);
    linha(QStringLiteral("Cidade"), CodCidade, 60);
    MostraCidade = poeClienteAv(new QComboBox(Painel), QStringLiteral("MostraCidade"), 190, y, 355), y += 24;
    CodPais = edit(QStringLiteral("CodPais"), 4);
    linha(QStringLiteral("País"), CodPais, 60);
    MostraPais = poeClienteAv(new QComboBox(Painel), QStringLiteral("MostraPais"), 190, y, 355), y += 24;
    Cep = edit(QStringLiteral("Cep"), 9);
    Cep->setInputMask(QStringLiteral("99999-999;_"));
    linha(QStringLiteral("CEP"), Cep, 90), y += 24;
    CodTipoPes = edit(QStringLiteral("CodTipoPes"), 1);
    linha(QStringLiteral("Tipo Pessoa"), CodTipoPes, 30);
    MostraTipoPes = poeClienteAv(new QComboBox(Painel), QStringLiteral("MostraTipoPes"), 160, y, 120), y += 24;
    MostraTipoPes->addItems({QStringLiteral("FÍSICA"), QStringLiteral("JURÍDICA")});
    // Filling an empty combo selects its first row. It is undone here so that no person type seems
    // chosen before a record is loaded.
    MostraTipoPes->setCurrentIndex(-1);
    CGCCPF = edit(QStringLiteral("CGCCPF"), 18);
    linha(QStringLiteral("CPF/CNPJ"), CGCCPF, 150), y += 24;
    InscEst = edit(QStringLiteral("InscEst"), 20);
    linha(QStringLiteral("Inscrição Estadual"), InscEst, 150), y += 24;
    InscMun = edit(QStringLiteral("InscMun"), 15);
    linha(QStringLiteral("Inscrição Municipal"), InscMun, 150), y += 24;
    EMail = edit(QStringLiteral("EMail"), 60);
    linha(QStringLiteral("E-mail"), EMail, 420), y += 24;
    docEstrangeiro = edit(QStringLiteral("docEstrangeiro"), 20);
    linha(QStringLiteral("Doc. Estrangeiro"), docEstrangeiro, 150), y += 24;
    lblCPFCNPJ = poeClienteAv(
        new QLabel(QStringLiteral("Para emissão de NFe/NFSe é obrigatório preencher CNPJ/CPF do cliente avulso!"), this),
        QStringLiteral("lblCPFCNPJ"), 10, 372, 540);
    lblCPFCNPJ->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    BtOk = poeClienteAv(new QPushButton(QStringLiteral("&Ok"), this), QStringLiteral("BtOk"), 150, 392, 80, 25);
    BtLimpar = poeClienteAv(new QPushButton(QStringLiteral("&Limpar"), this), QStringLiteral("BtLimpar"), 240, 392, 80, 25);
    BtSair = poeClienteAv(new QPushButton(QStringLiteral("&Sair"), this), QStringLiteral("BtSair"), 330, 392, 80, 25);
    // Keeps Enter from clicking a focused button through the auto-default that dialogs give their
    // buttons; the key is used to walk through the fields.
    for (QPushButton* b : {BtOk, BtLimpar, BtSair})
        b->setAutoDefault(false);
    for (QLineEdit* e : {Nome, Endereco, ComplementoNfe, Bairro, Estado, InscEst, InscMun})
        caixaClienteAv(e);
    caixaClienteAv(EMail, false);
    // The countries depend on no other field, so they are loaded once. The cities are reloaded by
    // carregaCidades when the state changes.
    for (const auto& [codigo, nome] : bo_->Paises())
        MostraPais->addItem(nome, codigo);
    // Both edits change their text as the focus comes or goes, which no signal of the edit reports
    // on entry; eventFilter does that work.
    Telefone->installEventFilter(this);
    CGCCPF->installEventFilter(this);

    // Enter-exit checks: a field whose check fails keeps the focus.
    auto aoSair = [this](QLineEdit* Campo, std::function<bool()> Checa) {
        connect(Campo, &QLineEdit::returnPressed, this, [this, Campo, Checa] { saiComCheque(Campo, Checa()); });
    };
    aoSair(NumeroNfe, [this] { return TDadosClienteAvBO::ValidaNumero(NumeroNfe->text()); });
    aoSair(Endereco, [this] { return TDadosClienteAvBO::ValidaEndereco(Endereco->text()); });
    aoSair(ComplementoNfe, [this] { return bo_->ValidaComplemento(ComplementoNfe->text()); });
    aoSair(EMail, [this] { return bo_->ValidaEmail(EMail->text()); });
    aoSair(docEstrangeiro, [this] { return TDadosClienteAvBO::ValidaDocEstrangeiro(docEstrangeiro->text()); });
    aoSair(Estado, [this] {
        QString uf = Estado->text();
        const bool ok = bo_->ValidaEstado(uf);
        // The cleaned state is written back here, before editingFinished: Qt emits returnPressed
        // first, so the city list is loaded with the corrected text.
        Estado->setText(uf);
        return ok;
    });
    // editingFinished also fires when the field is left by Tab or mouse, so the city list follows
    // the state even when the Enter check did not run.
    connect(Estado, &QLineEdit::editingFinished, this, [this] { carregaCidades(Estado->text().trimmed()); });
    aoSair(CodCidade, [this] {
        QString cod = CodCidade->text();
        QString nome;
        // With false the lookup counts as not focused, so an empty code is refused. The code comes
        // back padded to 5 digits, for example "123" as "00123", and that form is used to find the
        // row.
        const bool ok = bo_->ValidaCidade(cod, false, &nome);
        CodCidade->setText(cod);
        MostraCidade->setCurrentIndex(ok ? MostraCidade->findData(cod) : -1);
        return ok;
    });
    connect(CodCidade, &QLineEdit::textEdited, this, [this](const QString& Texto) {
        // While typing, only an emptied code is followed. A partial code would match nothing, so
        // the row is looked up on Enter, after padding.
        if (Texto.isEmpty())
            MostraCidade->setCurrentIndex(-1);
    });
    connect(MostraCidade, &QComboBox::activated, this,
            [this](int Indice) { CodCidade->setText(MostraCidade->itemData(Indice).toString()); });
    aoSair(CodPais, [this] {
        QString cod = CodPais->text();
        const bool ok = bo_->ValidaPais(cod);
        CodPais->setText(cod);
        MostraPais->setCurrentIndex(MostraPais->findData(cod));
        return ok;
    });
    connect(CodPais, &QLineEdit::textEdited, this, [this](const QString& Texto) {
        // The lookup pads a copy to 4 digits, so typing "12" searches for "0012" while the edit
        // keeps what was typed. Padding the edit itself at this point would get in the way of the
        // next digit.
        MostraPais->setCurrentIndex(MostraPais->findData(Texto.trimmed().isEmpty() ? QString() : FStrZero(Texto.trimmed(), 4)));
    });
    connect(MostraPais, &QComboBox::activated, this,
            [this](int Indice) { CodPais->setText(MostraPais->itemData(Indice).toString()); });
    aoSair(CodTipoPes, [this] {
        const bool ok = bo_->ValidaTipoPessoa(CodTipoPes->text(), false);
        if (ok)
            sincronizaTipoPessoa();
        else
            MostraTipoPes->setCurrentIndex(-1);
        return ok;
    });
    // The type is followed as it is typed, so the document already has the right mask when the
    // clerk gets there, whatever key is used to leave this field.
    connect(CodTipoPes, &QLineEdit::textEdited, this, [this] { sincronizaTipoPessoa(); });
    connect(MostraTipoPes, &QComboBox::activated, this, [this](int Indice) {
        CodTipoPes->setText(Indice == 1 ? QStringLiteral("J") : QStringLiteral("F"));
        // The setText above fires no textEdited, so the mask has to be renewed here. The combo
        // already stands on the chosen row when activated arrives.
        mascaraDocumento();
    });
    // With a mask set, Qt emits returnPressed only when the mask is completely filled, so this
    // check sees full numbers. An incomplete one lets Enter move on and is left to the checks of
    // the OK.
    aoSair(CGCCPF, [this] {
        QString doc = CGCCPF->text();
        const bool ok = TDadosClienteAvBO::ValidaCgccpf(doc, CodTipoPes->text().trimmed().toUpper());
        // The check leaves digits only, or nothing if the number is invalid; the mask lays the
        // digits out again.
        CGCCPF->setText(doc);
        return ok;
    });
    aoSair(InscEst, [this] {
        QString uf = Estado->text();
        return bo_->ValidaInscricao(InscEst->text(), CodTipoPes->text().trimmed().toUpper(), uf);
    });
    connect(BtOk, &QPushButton::clicked, this, [this] { guardaDialogo([this] { confirma(); }); });
    connect(BtLimpar, &QPushButton::clicked, this, &TFDadosClienteAv::limpa);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);

    // Comes last because it writes to all the edits and selects rows in lists that must already be
    // loaded.
    escreveCampos(TDadosClienteAvBO::DoComplemento(Complemento));
}

TFDadosClienteAv::~TFDadosClienteAv() = default;

// Builds the dialog for one use and blocks until it closes. It returns nothing, so a caller cannot
// tell OK from Sair by a result.
void TFDadosClienteAv::Executar(const QString& CodOper, const QString& CodCliente, bool SomenteConsulta,
                                TComplnf& Complemento)
{
    TFDadosClienteAv dialogo(CodOper, CodCliente, SomenteConsulta, Complemento);
    dialogoModal::executar(dialogo);
}

void TFDadosClienteAv::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    // In consultation mode OK is disabled along with the data, so confirma, the one place that
    // writes the complement, cannot be reached by the button.
    if (somenteConsulta_) {
        Painel->setEnabled(false);
        BtOk->setEnabled(false);
        BtLimpar->setEnabled(false);
    }
}

// Handles the keys that line edits pass on to the dialog. On Enter the check of the focused edit
// has already run and may have set ficar_.
void TFDadosClienteAv::keyPressEvent(QKeyEvent* Evento)
{
    switch (Evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!ficar_)
            focusNextChild();
        // Reset on each Enter, so a refusal holds the focus for that key press and the next one is
        // judged anew.
        ficar_ = false;
        return;
    case Qt::Key_Up:
        // With the city list open, Up is left to the default handling instead of going to the
        // previous field.
        if (!MostraCidade->view()->isVisible()) {
            focusPreviousChild();
            return;
        }
        break;
    case Qt::Key_Escape: {
        // Esc on an open city list drops the choice: the list closes and the code is emptied for a
        // new entry.
        if (MostraCidade->view()->isVisible()) {
            MostraCidade->hidePopup();
            CodCidade->clear();
            CodCidade->setFocus();
            return;
        }
        // Masked edits count as empty with their mask characters alone.
        bool vazio = FSomenteDigitos(CGCCPF->text()).isEmpty() && FSomenteDigitos(Cep->text()).isEmpty();
        for (QLineEdit* e : {Nome, Estado, Bairro, Telefone, CodCidade, InscEst, InscMun})
            vazio = vazio && e->text().trimmed().isEmpty();
        if (vazio) {
            reject();
            return;
        }
        // A filled form is cleared by the first Esc. That empties all the fields tested above, so
        // a second Esc closes the dialog.
        limpa();
        return;
    }
    default:
        break;
    }
    QDialog::keyPressEvent(Evento);
}

// Shows the phone as bare digits while it is being edited and formatted once it is left, and
// renews the document mask on entry. The result of the base class is returned, so the edit still
// receives its focus event.
bool TFDadosClienteAv::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == Telefone && Evento->type() == QEvent::FocusIn)
        Telefone->setText(FSomenteDigitos(Telefone->text()));
    else if (Objeto == Telefone && Evento->type() == QEvent::FocusOut)
        Telefone->setText(FFormataTelefone(FSomenteDigitos(Telefone->text())));
    else if (Objeto == CGCCPF && Evento->type() == QEvent::FocusIn)
        mascaraDocumento();
    return QDialog::eventFilter(Objeto, Evento);
}

// Brings the combo and the mask in line with the typed type. Text other than F or J, in either
// case, selects nothing and removes the mask.
void TFDadosClienteAv::sincronizaTipoPessoa()
{
    const QString tipo = CodTipoPes->text().trimmed().toUpper();
    const int indice = tipo == QLatin1String("F") ? 0 : tipo == QLatin1String("J") ? 1 : -1;
    // A document typed for one type is no use for the other, so a change to a known type empties
    // it. With row 0 selected, typing "J" gives 1 and clears the number; typing "F" again over it
    // keeps the number. The comparison needs the old row, so it comes before setCurrentIndex.
    if (indice >= 0 && MostraTipoPes->currentIndex() != indice)
        CGCCPF->clear();
    MostraTipoPes->setCurrentIndex(indice);
    mascaraDocumento();
}

// Chooses the mask from the combo's row, not from the letter in the edit, so callers must set the
// row first.
void TFDadosClienteAv::mascaraDocumento()
{
    // Taken before the mask changes, since a new mask reshapes the text in the edit. The bare
    // digits are then laid into the new one: 11 digits such as "12345678901" show as
    // "123.456.789-01".
    const QString digitos = FSomenteDigitos(CGCCPF->text());
    switch (MostraTipoPes->currentIndex()) {
    case 0:
        CGCCPF->setInputMask(kMascaraCpf);
        break;
    case 1:
        CGCCPF->setInputMask(kMascaraCnpj);
        break;
    default:
        CGCCPF->setInputMask({});
        // Removing a mask also resets the length limit, and Qt ignores a limit set while a mask is
        // active, so this must follow setInputMask. 14 leaves room for the digits of a CNPJ.
        CGCCPF->setMaxLength(14);
        break;
    }
    CGCCPF->setText(digitos);
}

// Reloads the city lookup for the given state; the parameter hides the edit of the same name. A
// code that is not in the new list stays in its edit, and just the combo loses its selection.
void TFDadosClienteAv::carregaCidades(const QString& Estado)
{
    const QString atual = CodCidade->text().trimmed();
    MostraCidade->clear();
    for (const auto& [codigo, nome] : bo_->Cidades(Estado))
        MostraCidade->addItem(nome, codigo);
    MostraCidade->setCurrentIndex(MostraCidade->findData(atual));
}

// Does nothing when the check passed; keyPressEvent then moves the focus.
void TFDadosClienteAv::saiComCheque(QWidget* Campo, bool Ok)
{
    // The Enter goes on to the dialog, which moves on unless told to stay.
    if (!Ok) {
        Campo->setFocus();
        ficar_ = true;
    }
}

// Gathers the form in the shape bo_ expects: phone, postal code and document as digits, codes
// without outer spaces and the type in upper case. The free texts go as typed.
TDadosClienteAv TFDadosClienteAv::leCampos() const
{
    TDadosClienteAv d;
    d.Nome = Nome->text();
    d.Endereco = Endereco->text();
    d.NumeroNfe = NumeroNfe->text();
    d.ComplementoNfe = ComplementoNfe->text();
    d.Bairro = Bairro->text();
    d.Telefone = FSomenteDigitos(Telefone->text());
    d.Estado = Estado->text().trimmed();
    d.CodCidade = CodCidade->text().trimmed();
    d.CodPais = CodPais->text().trimmed();
    d.Cep = FSomenteDigitos(Cep->text());
    d.TipoPessoa = CodTipoPes->text().trimmed().toUpper();
    d.Cgccpf = FSomenteDigitos(CGCCPF->text());
    d.InscEst = InscEst->text();
    d.InscMun = InscMun->text();
    d.Email = EMail->text();
    d.DocEstrangeiro = docEstrangeiro->text();
    return d;
}

// Writes a record into the form and brings the combos along, since setText from code triggers none
// of the handlers that follow typing. An empty record gives a blank form, which is how limpa uses
// it.
void TFDadosClienteAv::escreveCampos(const TDadosClienteAv& D)
{
    Nome->setText(D.Nome);
    Endereco->setText(D.Endereco);
    NumeroNfe->setText(D.NumeroNfe);
    ComplementoNfe->setText(D.ComplementoNfe);
    Bairro->setText(D.Bairro);
    Telefone->setText(D.Telefone.isEmpty() ? QString() : FFormataTelefone(FSomenteDigitos(D.Telefone)));
    Estado->setText(D.Estado);
    // The list is loaded without a state, and before the new code is written. The row selected by
    // this call still belongs to the old code, so it is set again below.
    carregaCidades({});
    CodCidade->setText(D.CodCidade);
    MostraCidade->setCurrentIndex(MostraCidade->findData(D.CodCidade));
    CodPais->setText(D.CodPais);
    MostraPais->setCurrentIndex(MostraPais->findData(D.CodPais));
    Cep->setText(D.Cep);
    CodTipoPes->setText(D.TipoPessoa);
    // Must precede mascaraDocumento, which takes the mask from this row. With the old row still
    // selected, a CNPJ could be cut to the length of a CPF.
    MostraTipoPes->setCurrentIndex(D.TipoPessoa == QLatin1String("F") ? 0 : D.TipoPessoa == QLatin1String("J") ? 1 : -1);
    CGCCPF->setText(D.Cgccpf);
    mascaraDocumento();
    InscEst->setText(D.InscEst);
    InscMun->setText(D.InscMun);
    EMail->setText(D.Email);
    docEstrangeiro->setText(D.DocEstrangeiro);
}

void TFDadosClienteAv::limpa()
{
    escreveCampos({});
    Nome->setFocus();
}

// Maps a refusal to the edit to focus. Nenhum gives null, and so would a value added to the enum
// without a case here. With no default branch, compilers can warn about such a gap.
QWidget* TFDadosClienteAv::campo(TCampoClienteAv Campo) const
{
    switch (Campo) {
    case TCampoClienteAv::Nome:
        return Nome;
    case TCampoClienteAv::Endereco:
        return Endereco;
    case TCampoClienteAv::NumeroNfe:
        return NumeroNfe;
    case TCampoClienteAv::ComplementoNfe:
        return ComplementoNfe;
    case TCampoClienteAv::Estado:
        return Estado;
    case TCampoClienteAv::CodCidade:
        return CodCidade;
    case TCampoClienteAv::CodPais:
        return CodPais;
    case TCampoClienteAv::TipoPessoa:
        return CodTipoPes;
    case TCampoClienteAv::Cgccpf:
        return CGCCPF;
    case TCampoClienteAv::InscEst:
        return InscEst;
    case TCampoClienteAv::Email:
        return EMail;
    case TCampoClienteAv::DocEstrangeiro:
        return docEstrangeiro;
    case TCampoClienteAv::Nenhum:
        break;
    }
    return nullptr;
}

// Validates a copy of the form and writes the complement only when Nenhum comes back. After a
// refusal the dialog stays open with the complement unchanged.
void TFDadosClienteAv::confirma()
{
    TDadosClienteAv d = leCampos();
    const TCampoClienteAv falha = bo_->Confirma(d);
    if (falha != TCampoClienteAv::Nenhum) {
        // The checks empty what they refuse.
        Estado->setText(d.Estado);
        CodCidade->setText(d.CodCidade);
        // The document is emptied only when it was the field refused; when another field failed,
        // the number typed stays in place.
        if (falha == TCampoClienteAv::Cgccpf)
            CGCCPF->clear();
        if (QWidget* w = campo(falha))
            w->setFocus();
        return;
    }
    // Uses d and not the edits, because d holds the values as cleaned by the checks.
    TDadosClienteAvBO::ParaComplemento(d, complemento_);
    accept();
}
