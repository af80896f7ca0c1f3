/*
 * Lets the user pick one of a client's registered delivery locations or type an address for the
 * current document. Executar loads the caller's address into the fields, runs the dialog and
 * copies the fields back only on acceptance. Data comes from bo_, while the fields themselves hold
 * the address being edited. The city list follows the state: PFiltraCidades rebuilds it and
 * records the filter in estadoFiltrado_, and cidadesAbertas_ tells FValidaCidade whether that list
 * is usable. Enter is handled in eventFilter, where ultimaTecla_ also lets a field know whether
 * Enter brought the focus to it.
 */
#include "invoicing/entrydialogs/invoicedata/screens/f_define_local_entrega.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"
#include "core/texto/preenchimento.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace localEntregaTela {

const QString kAtencao = u"Atenção"_s;

}  // namespace localEntregaTela

using namespace localEntregaTela;

TFDefineLocalEntrega::TFDefineLocalEntrega(TSQLConnection* Conexao, const QString& CodCliente, QWidget* Dono)
    : TDialogoTeclas(TDialogoTeclas::Enter, Dono), bo_(Conexao, CodCliente)
{
    setObjectName(u"FDefineLocalEntrega"_s);
    setWindowTitle(u"Define local de entrega"_s);
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    cmbLocalEntrega = new QComboBox(this);
    cmbLocalEntrega->setObjectName(u"cmbLocalEntrega"_s);
    cmbLocalEntrega->installEventFilter(this);
    btnLocalEntrega = new QPushButton(u"Locais de Entrega"_s, this);
    btnLocalEntrega->setObjectName(u"btnLocalEntrega"_s);
    g->addWidget(new QLabel(u"Local de Entrega"_s, this), 0, 0);
    g->addWidget(cmbLocalEntrega, 0, 1, 1, 3);
    g->addWidget(btnLocalEntrega, 0, 4);
    chkEnderecoDocumento = new QCheckBox(u"Endereço a ser usado somente neste documento"_s, this);
    chkEnderecoDocumento->setObjectName(u"chkEnderecoDocumento"_s);
    g->addWidget(chkEnderecoDocumento, 1, 0, 1, 5);
    // Builds an upper-case field watched by eventFilter. setText sends the cursor to the end, so
    // its position is saved and restored, which allows typing in the middle of a word. Code that
    // calls setText does not raise textEdited, so the handler does not trigger itself.
    const auto edit = [&](const QString& Nome, int Tamanho) {
        auto* e = new QLineEdit(this);
        e->setObjectName(Nome);
        e->setMaxLength(Tamanho);
        e->installEventFilter(this);
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            if (t != t.toUpper()) {
                const int pos = e->cursorPosition();
                e->setText(t.toUpper());
                e->setCursorPosition(pos);
            }
        });
        return e;
    };
    Endereco = edit(u"Endereco"_s, 60);
    Numero = edit(u"Numero"_s, 5);
    Complemento = edit(u"Complemento"_s, 60);
    Bairro = edit(u"Bairro"_s, 30);
    Cep = new QLineEdit(this);
    Cep->setObjectName(u"Cep"_s);
    // The mask already limits the field to eight digits and a hyphen, so it does not go through
    // the helper above.
    Cep->setInputMask(u"99999-999;_"_s);
    Cep->installEventFilter(this);
    btnCep = new QToolButton(this);
    btnCep->setObjectName(u"btnCep"_s);
    btnCep->setToolTip(u"Clique aqui p/ atualizar o endereço de acordo com o CEP digitado."_s);
    CodCidade = edit(u"CodCidade"_s, 5);
    MostraCidade = new QComboBox(this);
    MostraCidade->setObjectName(u"MostraCidade"_s);
    MostraCidade->installEventFilter(this);
    Estado = edit(u"Estado"_s, 2);
    g->addWidget(new QLabel(u"Endereço"_s, this), 2, 0);
    g->addWidget(Endereco, 2, 1, 1, 2);
    g->addWidget(new QLabel(u"Número"_s, this), 2, 3);
    g->addWidget(Numero, 2, 4);
    g->addWidget(new QLabel(u"Complemento"_s, this), 3, 0);
    g->addWidget(Complemento, 3, 1, 1, 4);
    g->addWidget(new QLabel(u"Bairro"_s, this), 4, 0);
    g->addWidget(Bairro, 4, 1, 1, 2);
    g->addWidget(new QLabel(u"Cep"_s, this), 4, 3);
    auto* cep = new QHBoxLayout;
    cep->addWidget(Cep);
    cep->addWidget(btnCep);
    g->addLayout(cep, 4, 4);
    g->addWidget(new QLabel(u"Estado"_s, this), 5, 0);
    g->addWidget(Estado, 5, 1);
    g->addWidget(new QLabel(u"Cidade"_s, this), 5, 2);
    g->addWidget(CodCidade, 5, 3);
    g->addWidget(MostraCidade, 5, 4);
    l->addLayout(g);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOk = new QPushButton(u"&Ok"_s, this);
    BtOk->setObjectName(u"BtOk"_s);
    BtSair = new QPushButton(u"&Cancela"_s, this);
    BtSair->setObjectName(u"BtSair"_s);
    // Keeps Enter in a field from pressing a button through QDialog's auto-default handling.
    for (QPushButton* b : {BtOk, BtSair, btnLocalEntrega})
        b->setAutoDefault(false);
    botoes->addWidget(BtOk);
    botoes->addWidget(BtSair);
    l->addLayout(botoes);

    connect(cmbLocalEntrega, &QComboBox::activated, this, [this] { PPreencheLocalSelecionado(); });
    connect(chkEnderecoDocumento, &QCheckBox::clicked, this, &TFDefineLocalEntrega::chkEnderecoDocumentoClick);
    connect(btnLocalEntrega, &QPushButton::clicked, this, &TFDefineLocalEntrega::btnLocalEntregaClick);
    connect(btnCep, &QToolButton::clicked, this, &TFDefineLocalEntrega::PBuscaEnderecoCep);
    connect(BtOk, &QPushButton::clicked, this, &TFDefineLocalEntrega::BtOkClick);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    // textChanged, unlike textEdited, also fires when code fills the fields, so DefineEndereco
    // refreshes the city list merely by setting the state.
    connect(Estado, &QLineEdit::textChanged, this, [this] { PFiltraCidades(Estado->text().trimmed()); });
    connect(CodCidade, &QLineEdit::textChanged, this, [this](const QString& t) { mostraCidade(t.trimmed()); });
    connect(MostraCidade, &QComboBox::activated, this, [this] {
        if (focusWidget() == MostraCidade || MostraCidade->view()->isVisible()) {
            // The list already stands on the chosen city, so the code field is silenced to avoid a
            // needless new lookup through mostraCidade.
            const QSignalBlocker b(CodCidade);
            CodCidade->setText(MostraCidade->currentData().toString());
        }
    });

    // The mouse wheel walks the fields like the arrows while the dialog is
    // open; the hook goes with it.
    roda_ = std::make_unique<TTratadorRodaMouse>();
    qApp->installEventFilter(roda_.get());
    // No city until a state is chosen.
    PFiltraCidades(u"XXX"_s);
}

// The destructor body runs before the members are destroyed, so roda_ is still alive when it is
// taken off the application.
TFDefineLocalEntrega::~TFDefineLocalEntrega() { qApp->removeEventFilter(roda_.get()); }

bool TFDefineLocalEntrega::Executar(const QString& CodCliente, TEndereco& Endereco)
{
    return Executar(TConexao::get()->GetConexao(), CodCliente, Endereco);
}

// An address that arrives without a postal code is replaced as a whole by the client's default
// one, if there is one. On cancel the caller's address stays as it was.
bool TFDefineLocalEntrega::Executar(TSQLConnection* Conexao, const QString& CodCliente, TEndereco& Endereco)
{
    TFDefineLocalEntrega tela(Conexao, CodCliente);
    tela.DefineEndereco(Endereco);
    if (tela.cep().isEmpty())
        tela.PPreencheEnderecoPadrao();
    tela.selecionaEnderecoAtual();
    if (dialogoModal::executar(tela) != QDialog::Accepted)
        return false;
    Endereco = tela.EnderecoAtual();
    return true;
}

// With its mask, an empty field reads "-", so the hyphen has to go before isEmpty can tell whether
// a code was given. A full "12345-678" becomes "12345678".
QString TFDefineLocalEntrega::cep() const
{
    QString t = Cep->text();
    return t.remove(u'-').remove(u'_').trimmed();
}

TFDefineLocalEntrega::TEndereco TFDefineLocalEntrega::EnderecoAtual() const
{
    // The values are matched by position, so their order must follow the members of TEndereco.
    return {cep(),
            Endereco->text(),
            Numero->text(),
            Complemento->text(),
            Bairro->text(),
            Estado->text(),
            CodCidade->text()};
}

// The state is set before the city because its change rebuilds the list in which the city code is
// then looked up. The closing call covers a code equal to the one already shown, for which no
// change signal is sent.
void TFDefineLocalEntrega::DefineEndereco(const TEndereco& e)
{
    Cep->setText(e.Cep);
    Endereco->setText(e.Endereco);
    Numero->setText(e.Numero);
    Complemento->setText(e.Complemento);
    Bairro->setText(e.Bairro);
    Estado->setText(e.Estado);
    CodCidade->setText(e.CodCidade);
    mostraCidade(e.CodCidade);
}

void TFDefineLocalEntrega::mostraLocais()
{
    const QSignalBlocker b(cmbLocalEntrega);
    cmbLocalEntrega->clear();
    for (const auto& l : bo_.Locais())
        cmbLocalEntrega->addItem(l.Descricao, l.Id);
    // Undoes the combo's automatic selection of its first item; the callers then choose through
    // selecionaEnderecoAtual.
    cmbLocalEntrega->setCurrentIndex(-1);
}

// Looks for the registered location that matches the fields and selects it by Id. Index -1 means
// the address is not a registered location, which showEvent relies on. Only the combo changes, not
// the address.
void TFDefineLocalEntrega::selecionaEnderecoAtual()
{
    const auto* l = bo_.LocalDoEndereco(EnderecoAtual());
    const QSignalBlocker b(cmbLocalEntrega);
    cmbLocalEntrega->setCurrentIndex(l ? cmbLocalEntrega->findData(l->Id) : -1);
}

void TFDefineLocalEntrega::PPreencheLocalSelecionado()
{
    // The lookup uses the text on display, not the Id stored with the item. If nothing is found,
    // the fields keep their contents.
    if (const auto* l = bo_.LocalPorDescricao(cmbLocalEntrega->currentText()))
        DefineEndereco(l->Endereco);
}

void TFDefineLocalEntrega::PPreencheEnderecoPadrao()
{
    if (const auto e = bo_.EnderecoPadrao())
        DefineEndereco(*e);
}

void TFDefineLocalEntrega::PHabilitaEndereco(bool Habilitar)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Cep, Endereco, Numero, Complemento, Bairro, Estado, CodCidade,
                                                      btnCep, MostraCidade})
        w->setEnabled(Habilitar);
}

// Ticked, the fields open for editing with their present values as a starting point. Unticked,
// they are locked and refilled from the selected location, which discards what was typed over it.
void TFDefineLocalEntrega::chkEnderecoDocumentoClick()
{
    if (chkEnderecoDocumento->isChecked()) {
        PHabilitaEndereco(true);
        return;
    }
    PHabilitaEndereco(false);
    PPreencheLocalSelecionado();
}

void TFDefineLocalEntrega::btnLocalEntregaClick()
{
    ILocalEntregaController::get().CadastroLocaisEntrega(bo_.CodCliente().trimmed());
    if (bo_.CodCliente().trimmed().isEmpty())
        return;
    // The registration screen may have changed the locations, so they are read again and the
    // address on display is matched anew against the fresh list.
    bo_.CarregaLocais();
    mostraLocais();
    if (cep().isEmpty())
        PPreencheEnderecoPadrao();
    selecionaEnderecoAtual();
}

// Fills the address from the typed postal code. An unknown code is reported and erased, while the
// other fields stay as they were.
void TFDefineLocalEntrega::PBuscaEnderecoCep()
{
    const QString digitado = cep();
    if (digitado.isEmpty())
        return;
    const auto achado = bo_.BuscaEnderecoCep(digitado, EnderecoAtual());
    if (!achado) {
        TMessageUtil::MostrarAlerta(u"CEP não cadastrado."_s, Cep);
        Cep->clear();
        Cep->setFocus();
        return;
    }
    const QString codCidade = achado->Endereco.CodCidade;
    DefineEndereco(achado->Endereco);
    // Setting the same state again sends no change signal, so the list is rebuilt explicitly
    // before the city is selected in it.
    PFiltraCidades(achado->Endereco.Estado);
    CodCidade->setText(codCidade);
    mostraCidade(codCidade);
    if (achado->TemRua)
        Numero->setFocus();
}

// Rebuilds the city list for a state and tries to keep the typed code selected; a code from
// another state is not found and leaves no selection. Each row carries its city code as data,
// which is what findData compares.
void TFDefineLocalEntrega::PFiltraCidades(const QString& Estado)
{
    estadoFiltrado_ = Estado;
    cidadesAbertas_ = true;
    const QString atual = CodCidade ? CodCidade->text().trimmed() : QString();
    const QSignalBlocker b(MostraCidade);
    MostraCidade->clear();
    for (const auto& c : bo_.CidadesDoEstado(Estado))
        MostraCidade->addItem(c.Cidade + u" - "_s + c.Estado + u" - "_s + c.CodCidade, c.CodCidade);
    MostraCidade->setCurrentIndex(MostraCidade->findData(atual));
}

void TFDefineLocalEntrega::mostraCidade(const QString& Codigo)
{
    const QSignalBlocker b(MostraCidade);
    MostraCidade->setCurrentIndex(Codigo.isEmpty() ? -1 : MostraCidade->findData(Codigo));
}

// Accepts only a registered state and refreshes the city list with it. Limpar decides whether a
// refused entry is erased and the focus brought back.
bool TFDefineLocalEntrega::FValidaEstado(bool Limpar)
{
    const QString uf = Estado->text().trimmed();
    if (bo_.EstadoCadastrado(uf)) {
        PFiltraCidades(uf);
        return true;
    }
    if (uf.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Estado não pode ficar em branco!"_s, Estado, kAtencao);
    } else {
        TMessageUtil::MostrarAlerta(u"Estado não cadastrado!"_s, Estado, kAtencao);
        if (Limpar)
            Estado->clear();
    }
    if (Limpar)
        Estado->setFocus();
    // This has to come after Estado is cleared: that change runs PFiltraCidades, which marks the
    // list as usable again and refills it.
    cidadesAbertas_ = false;
    MostraCidade->clear();
    return false;
}

// Checks the code within the state last filtered. A blank code is refused only when the focus is
// on BtOk; elsewhere it opens the city list and returns true, so callers must test for blank
// themselves.
bool TFDefineLocalEntrega::FValidaCidade(bool Limpar)
{
    if (CodCidade->text().trimmed().isEmpty() && focusWidget() == BtOk) {
        TMessageUtil::MostrarAlerta(u"Cidade não pode ficar em branco!"_s, CodCidade, kAtencao);
        CodCidade->setFocus();
        return false;
    }
    // A code has no meaning without a valid state's list, so it is dropped. BtOkClick does not get
    // here in that condition, because a passing FValidaEstado sets the flag.
    if (!cidadesAbertas_)
        CodCidade->clear();
    if (CodCidade->text().trimmed().isEmpty()) {
        MostraCidade->showPopup();
        return true;
    }
    CodCidade->setText(FStrZero(CodCidade->text(), 5));
    // The search uses estadoFiltrado_, the state the visible list was built for, and the code
    // after FStrZero has brought it to width 5.
    if (bo_.Cidade(estadoFiltrado_, CodCidade->text())) {
        mostraCidade(CodCidade->text());
        return true;
    }
    TMessageUtil::MostrarAlerta(u"Código da Cidade Não Cadastrada!"_s, CodCidade, kAtencao);
    if (Limpar) {
        CodCidade->clear();
        CodCidade->setFocus();
    }
    return false;
}

// Runs when the city code gets the focus. A form that is still blank may be walked through freely;
// once something is filled in, a missing or unknown state sends the user back to Estado. The list
// opens by itself only on arrival by Enter with no code.
void TFDefineLocalEntrega::codCidadeEnter(bool ComEnter)
{
    if (cmbLocalEntrega->currentIndex() < 0 && cep().isEmpty() && Endereco->text().trimmed().isEmpty()
        && Bairro->text().trimmed().isEmpty() && Estado->text().trimmed().isEmpty())
        return;
    const QString uf = Estado->text().trimmed();
    if (uf.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"O estado não pode ficar em branco."_s, Estado);
        Estado->clear();
        Estado->setFocus();
        return;
    }
    if (!bo_.EstadoCadastrado(uf)) {
        TMessageUtil::MostrarAlerta(u"O estado não está cadastrado."_s, Estado);
        Estado->setFocus();
        return;
    }
    if (ComEnter && CodCidade->text().trimmed().isEmpty())
        MostraCidade->showPopup();
}

void TFDefineLocalEntrega::BtOkClick()
{
    if (Endereco->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Endereço não pode ficar em branco!"_s, Endereco, kAtencao);
        Endereco->setFocus();
        return;
    }
    // The state is checked first because FValidaCidade depends on the filter it sets.
    if (FValidaEstado(true) && FValidaCidade(true))
        accept();
}

void TFDefineLocalEntrega::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    if (!bo_.CodCliente().trimmed().isEmpty()) {
        bo_.CarregaLocais();
        mostraLocais();
        if (cep().isEmpty())
            PPreencheEnderecoPadrao();
        selecionaEnderecoAtual();
        if (cmbLocalEntrega->currentIndex() < 0) {
            // setChecked does not raise clicked, so the handler is called by hand to unlock the
            // fields for an address that matches no registered location.
            chkEnderecoDocumento->setChecked(true);
            chkEnderecoDocumentoClick();
        }
    }
    btnLocalEntrega->setEnabled(bo_.PodeCadastrarLocais());
    // An address taken from a registered location starts locked; ticking chkEnderecoDocumento
    // opens it for this document.
    if (cmbLocalEntrega->currentIndex() >= 0)
        PHabilitaEndereco(false);
}

bool TFDefineLocalEntrega::listaAberta() const
{
    return MostraCidade->view()->isVisible() || cmbLocalEntrega->view()->isVisible();
}

bool TFDefineLocalEntrega::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == CodCidade && Evento->type() == QEvent::FocusIn) {
        // focusNextChild below delivers this event while Enter is still held in ultimaTecla_.
        // After a key release the value is 0, so arriving by mouse does not count as Enter.
        codCidadeEnter(ultimaTecla_ == Qt::Key_Return || ultimaTecla_ == Qt::Key_Enter);
        return QDialog::eventFilter(Objeto, Evento);
    }
    if (Objeto == cmbLocalEntrega && Evento->type() == QEvent::FocusIn) {
        if ((ultimaTecla_ == Qt::Key_Return || ultimaTecla_ == Qt::Key_Enter) && cmbLocalEntrega->currentIndex() < 0
            && cmbLocalEntrega->count() > 0)
            cmbLocalEntrega->showPopup();
        return QDialog::eventFilter(Objeto, Evento);
    }
    if (Evento->type() == QEvent::KeyRelease) {
        ultimaTecla_ = 0;
        return QDialog::eventFilter(Objeto, Evento);
    }
    if (Evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(Objeto, Evento);
    const auto* k = static_cast<QKeyEvent*>(Evento);
    ultimaTecla_ = k->key();
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
        return QDialog::eventFilter(Objeto, Evento);
    // The field checks run when the field is left with Enter.
    bool passa = true;
    if (Objeto == Endereco && Endereco->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Endereço não pode ficar em branco!"_s, Endereco, kAtencao);
        Endereco->setFocus();
        passa = false;
    } else if (Objeto == Numero && Numero->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Número não pode ficar em branco!"_s, Numero, kAtencao);
        Numero->setFocus();
        passa = false;
    } else if (Objeto == Estado) {
        passa = FValidaEstado(true);
    } else if (Objeto == CodCidade) {
        // An empty code only opens the city list.
        const bool vazio = CodCidade->text().trimmed().isEmpty();
        // Whether the code was blank is noted before the check, which may rewrite the field. A
        // blank one passes FValidaCidade but must not move the focus away from the list just
        // opened.
        passa = FValidaCidade(true) && !vazio;
    } else if (Objeto == cmbLocalEntrega && cmbLocalEntrega->currentIndex() >= 0) {
        PPreencheLocalSelecionado();
    }
    if (passa)
        focusNextChild();
    // The key is consumed even on refusal; passed on, it could reach the dialog's own Enter
    // handling and be acted on a second time.
    return true;
}

void TFDefineLocalEntrega::keyPressEvent(QKeyEvent* Evento)
{
    // Also records keys from widgets without the event filter, such as the buttons, so that
    // leaving them with Enter is recognised too.
    ultimaTecla_ = Evento->key();
    switch (Evento->key()) {
    // Escape and the vertical arrows are ignored while a combo list is open, so they neither close
    // the dialog nor shift the focus beneath it.
    case Qt::Key_Escape:
        if (!listaAberta())
            reject();
        return;
    case Qt::Key_Up:
        if (!listaAberta())
            focusPreviousChild();
        return;
    case Qt::Key_Down:
        if (!listaAberta())
            focusNextChild();
        return;
    default:
        TDialogoTeclas::keyPressEvent(Evento);
    }
}
