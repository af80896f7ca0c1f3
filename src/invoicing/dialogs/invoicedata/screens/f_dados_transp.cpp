/*
 * Edits the transport data of an invoice, with fields that fill and lock one another. A change of
 * carrier code brings in the carrier's plate, and a change of plate brings in the vehicle's state
 * and RNTRC from the register. These reactions hang on textChanged, so they also run when
 * showEvent loads the saved data, which is why it loads in a fixed order. Enter runs a field's
 * check and then moves on, unless the check sets ficar_. OK repeats the checks and only then
 * writes to the caller's object.
 */
#include "invoicing/dialogs/invoicedata/screens/f_dados_transp.h"

#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/num_edit.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "model/fiscal/notas/transpnf.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>


TFDadosTransp::TFDadosTransp(TSQLConnection* Conexao, bool EmitirNF, TTranspnf* Transporte, QWidget* Dono)
    : QDialog(Dono), bo_(Conexao), emitirNF_(EmitirNF), transporte_(Transporte)
{
    setObjectName(QStringLiteral("FDadosTransp"));
    setWindowTitle(QStringLiteral("Dados para Transporte"));
    setFixedSize(540, 300);
    int y = 8;
    auto rotulo = [this](const QString& Texto, int x, int yy) { (new QLabel(Texto, this))->setGeometry(x, yy, 120, 18); };
    auto edit = [this](const QString& Nome, int Tamanho, int x, int yy, int w) {
        auto* e = new QLineEdit(this);
        e->setObjectName(Nome);
        e->setMaxLength(Tamanho);
        e->setGeometry(x, yy, w, 21);
        return e;
    };
    auto num = [this](const QString& Nome, int Casas, int x, int yy) {
        auto* e = new TNumEdit(this);
        e->setObjectName(Nome);
        e->SetDecimals(Casas);
        e->setGeometry(x, yy, 100, 21);
        return e;
    };
    rotulo(QStringLiteral("Transportadora"), 8, y);
    CodTranspt = edit(QStringLiteral("CodTranspt"), 4, 130, y, 50);
    MostraTransportadora = new QComboBox(this);
    MostraTransportadora->setObjectName(QStringLiteral("MostraTransportadora"));
    MostraTransportadora->setGeometry(186, y, 280, 21);
    UFTransp = edit(QStringLiteral("UFTransp"), 2, 472, y, 40);
    UFTransp->setEnabled(false);
    UFTransp->setFocusPolicy(Qt::NoFocus);
    y += 28;
    rotulo(QStringLiteral("Placa"), 8, y);
    Placa = edit(QStringLiteral("Placa"), 7, 130, y, 80);
    rotulo(QStringLiteral("UF"), 220, y);
    UFVeiculo = edit(QStringLiteral("UFVeiculo"), 2, 250, y, 40);
    rotulo(QStringLiteral("RNTRC"), 300, y);
    MERntRc = edit(QStringLiteral("MERntRc"), 17, 350, y, 140);
    MERntRc->setInputMask(QStringLiteral("99-99-99/99999999"));
    MERntRc->setToolTip(QStringLiteral("Registro nacional de transportador de carga"));
    y += 28;
    rotulo(QStringLiteral("Quantidade"), 8, y);
    QtdVolumes = num(QStringLiteral("QtdVolumes"), 2, 130, y);
    rotulo(QStringLiteral("Espécie"), 240, y);
    Especie = edit(QStringLiteral("Especie"), 20, 320, y, 190);
    y += 28;
    rotulo(QStringLiteral("Peso bruto"), 8, y);
    PesoBruto = num(QStringLiteral("PesoBruto"), 3, 130, y);
    PesoBruto->setToolTip(QStringLiteral("peso bruto"));
    rotulo(QStringLiteral("Peso líquido"), 240, y);
    PesoLiq = num(QStringLiteral("PesoLiq"), 3, 320, y);
    PesoLiq->setToolTip(QStringLiteral("peso líquido"));
    y += 28;
    rotulo(QStringLiteral("Marca"), 8, y);
    MarcaVolume = edit(QStringLiteral("MarcaVolume"), 40, 130, y, 380);
    y += 28;
    rotulo(QStringLiteral("Numeração"), 8, y);
    NumeracaoVolume = edit(QStringLiteral("NumeracaoVolume"), 40, 130, y, 380);
    y += 28;
    rotulo(QStringLiteral("Lacres"), 8, y);
    NumeroLacre = edit(QStringLiteral("NumeroLacre"), 40, 130, y, 380);
    btnCalculaVolume = new QPushButton(QStringLiteral("Calcular volumes"), this);
    btnCalculaVolume->setObjectName(QStringLiteral("btnCalculaVolume"));
    btnCalculaVolume->setToolTip(QStringLiteral("Efetuar o recálculo automático dos volumes"));
    btnCalculaVolume->setGeometry(8, 264, 130, 26);
    btOk = new QPushButton(QStringLiteral("&OK"), this);
    btOk->setObjectName(QStringLiteral("btOk"));
    btOk->setGeometry(350, 264, 80, 26);
    btCanc = new QPushButton(QStringLiteral("&Cancelar"), this);
    btCanc->setObjectName(QStringLiteral("btCanc"));
    btCanc->setGeometry(440, 264, 80, 26);
    for (QPushButton* b : {btnCalculaVolume, btOk, btCanc})
        b->setAutoDefault(false);
    // These three stay locked until a carrier code is entered; mudaTransportadora opens them.
    for (QLineEdit* e : {Placa, UFVeiculo, MERntRc})
        e->setEnabled(false);
    // textEdited is raised by typing and not by setText, so putting the upper-case text back does
    // not call this again.
    for (QLineEdit* e : {Placa, UFVeiculo})
        connect(e, &QLineEdit::textEdited, e, [e](const QString& Texto) {
            if (Texto != Texto.toUpper())
                e->setText(Texto.toUpper());
        });
    Placa->installEventFilter(this);
    QtdVolumes->installEventFilter(this);

    transportadoras_ = bo_.Transportadoras();
    for (const auto& t : transportadoras_)
        MostraTransportadora->addItem(t.Nome, t.CodTranspt);
    // Adding items selects the first one, so the selection is removed to show that no carrier is
    // chosen yet.
    MostraTransportadora->setCurrentIndex(-1);

    // textChanged covers typing, a choice in the list and the load in showEvent, so the three ways
    // of setting a carrier share one path.
    connect(CodTranspt, &QLineEdit::textChanged, this, [this] { mudaTransportadora(); });
    connect(MostraTransportadora, &QComboBox::activated, this, [this](int Indice) {
        if (Indice >= 0)
            CodTranspt->setText(MostraTransportadora->itemData(Indice).toString());
    });
    // The line edit raises returnPressed before the key reaches the dialog's keyPressEvent, so the
    // ficar_ set here decides whether that same Enter moves the focus. An empty code opens the
    // list instead of moving on.
    connect(CodTranspt, &QLineEdit::returnPressed, this, [this] {
        if (CodTranspt->text().isEmpty()) {
            MostraTransportadora->setCurrentIndex(-1);
            MostraTransportadora->setFocus();
            MostraTransportadora->showPopup();
            ficar_ = true;
        } else {
            ficar_ = !verificaTransportadora();
        }
    });
    connect(Placa, &QLineEdit::textChanged, this, [this] { mudaPlaca(); });
    connect(Placa, &QLineEdit::returnPressed, this, [this] { saiPlaca(true); });
    // Enter raises both returnPressed and editingFinished. enter_ keeps the second from repeating
    // saiPlaca, so this branch serves leaving by Tab or mouse.
    connect(Placa, &QLineEdit::editingFinished, this, [this] {
        if (!enter_)
            saiPlaca(false);
    });
    // Keeps the state typed by the user, because mudaPlaca overwrites the field with the
    // register's answer at each change of the plate.
    connect(UFVeiculo, &QLineEdit::textEdited, this, [this](const QString& Texto) { ufDigitada_ = Texto.toUpper(); });
    connect(UFVeiculo, &QLineEdit::returnPressed, this, [this] { ficar_ = !verificaEstado(); });
    connect(MERntRc, &QLineEdit::returnPressed, this, [this] { ficar_ = !verificaRntrc(); });
    connect(PesoBruto, &QLineEdit::returnPressed, this, [this] { ficar_ = !verificaPeso(PesoBruto); });
    connect(PesoLiq, &QLineEdit::returnPressed, this, [this] { ficar_ = !verificaPeso(PesoLiq); });
    connect(btnCalculaVolume, &QPushButton::clicked, this, [this] { QtdVolumes->SetValue(QtdVolumesCalculada); });
    connect(btOk, &QPushButton::clicked, this, &TFDadosTransp::confirma);
    connect(btCanc, &QPushButton::clicked, this, &QDialog::reject);
}

// The pointer leads into transportadoras_, which is filled once in the constructor; changing that
// list later would invalidate it. The match is on the whole code, so "12" does not find "0012".
const TTransportadoraDados* TFDadosTransp::transportadora(const QString& Codigo) const
{
    for (const auto& t : transportadoras_)
        if (t.CodTranspt == Codigo)
            return &t;
    return nullptr;
}

void TFDadosTransp::mudaTransportadora()
{
    const QString digitos = FSomenteDigitos(CodTranspt->text());
    // Setting the cleaned text raises textChanged again, and that nested call does the rest of the
    // work. Typing "12a" thus ends with "12" handled once.
    if (digitos != CodTranspt->text()) {
        CodTranspt->setText(digitos);
        return;
    }
    const QString codigo = CodTranspt->text();
    MostraTransportadora->setCurrentIndex(codigo.isEmpty() ? -1 : MostraTransportadora->findData(codigo));
    UFTransp->setText(codigo.isEmpty() ? QString() : bo_.EstadoTransportadora(codigo));
    if (!codigo.isEmpty()) {
        for (QLineEdit* e : {Placa, MERntRc, UFVeiculo})
            e->setEnabled(true);
        // A code still being typed usually matches no carrier and leaves the plate alone. The
        // plate is cut to 7 characters, the field's limit.
        if (const TTransportadoraDados* t = transportadora(codigo)) {
            Placa->setText(t->Placa.left(7));
            // Called directly because setText raises no textChanged when the new carrier has the
            // same plate as the one shown, and mudaPlaca would then not run.
            atualizaRntrc();
        }
        // A count worked out by the caller replaces what is in the field when a carrier is given;
        // removing the carrier sets it to 0.
        if (QtdVolumesCalculada > 0)
            QtdVolumes->SetValue(QtdVolumesCalculada);
    } else {
        QtdVolumes->SetValue(0);
    }
}

void TFDadosTransp::mudaPlaca()
{
    if (!UFVeiculo->isEnabled())
        UFVeiculo->clear();
    UFVeiculo->setEnabled(true);
    // An unregistered or half-typed plate gives an empty state here. saiPlaca later brings back
    // the typed one from ufDigitada_.
    UFVeiculo->setText(bo_.EstadoVeiculo(Placa->text()));
    atualizaRntrc();
}

// Settles the state field when the plate is left. The plate rules run for Enter only; leaving in
// another way just fills the state, and confirma checks the plate again.
void TFDadosTransp::saiPlaca(bool Enter)
{
    if (Enter && !verificaPlaca()) {
        ficar_ = true;
        return;
    }
    if (Placa->text().trimmed().isEmpty()) {
        UFVeiculo->setEnabled(true);
        return;
    }
    const QString cadastrado = bo_.EstadoVeiculo(Placa->text());
    // The register's state wins and locks the field. For an unregistered plate the field stays
    // open and gets back what the user last typed.
    UFVeiculo->setText(cadastrado.isEmpty() ? ufDigitada_ : cadastrado);
    UFVeiculo->setEnabled(cadastrado.isEmpty());
    // With the state locked, Enter jumps straight to the volumes. ficar_ stops keyPressEvent from
    // moving the focus one field further.
    if (Enter && !UFVeiculo->isEnabled()) {
        QtdVolumes->setFocus();
        ficar_ = true;
    }
}

void TFDadosTransp::atualizaRntrc()
{
    // A locked field may hold the RNTRC registered for the former plate, so it is emptied before
    // the new plate is looked up.
    if (!MERntRc->isEnabled())
        MERntRc->clear();
    const QString registrado = bo_.RntrcVeiculo(Placa->text());
    MERntRc->setEnabled(registrado.isEmpty());
    // A registered number always replaces the field's content, while a typed one survives a plate
    // that has none registered. With a blank plate nothing is filled in.
    if ((TDadosTransporteBO::RntrcSemMascara(MERntRc->text()).isEmpty() || !registrado.isEmpty()) && !Placa->text().trimmed().isEmpty())
        MERntRc->setText(registrado);
}

bool TFDadosTransp::verificaTransportadora()
{
    // The carrier is optional: a blank code passes.
    if (CodTranspt->text().trimmed().isEmpty())
        return true;
    // transportadora compares whole strings, so the code is brought to four places first. If that
    // alters the text, mudaTransportadora runs and may load the carrier's plate.
    CodTranspt->setText(FStrZero(CodTranspt->text().trimmed(), 4));
    const TTransportadoraDados* t = transportadora(CodTranspt->text());
    if (!t) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Código da transportadora não encontrado."));
        CodTranspt->clear();
        CodTranspt->setFocus();
        return false;
    }
    // The state registration is demanded just when the dialog was opened with emitirNF_ set.
    if (emitirNF_ && t->InscEst.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Inscrição estadual deve ser informada no cadastro da transportadora."));
        return false;
    }
    return true;
}

bool TFDadosTransp::verificaPlaca()
{
    if (bo_.VerificaPlaca(Placa->text(), CodTranspt->text()))
        return true;
    if (Placa->text().trimmed().size() == 7)  // refused by the plate rules: emptied
        Placa->clear();
    // An incomplete plate stays in the field with the caret at its end, ready to be finished.
    Placa->setFocus();
    Placa->end(false);
    return false;
}

bool TFDadosTransp::verificaEstado()
{
    // A disabled state passes unchecked, since it came from the register or no carrier has opened
    // the field yet.
    if (!UFVeiculo->isEnabled() || TDadosTransporteBO::VerificaEstadoVeiculo(UFVeiculo->text(), Placa->text()))
        return true;
    UFVeiculo->setFocus();
    return false;
}

QString TFDadosTransp::rntrc() const
{
    // With an input mask, text() keeps the separators even when nothing was typed, so a plain
    // isEmpty would not notice a blank field.
    return TDadosTransporteBO::RntrcSemMascara(MERntRc->text()).isEmpty() ? QString() : MERntRc->text();
}

bool TFDadosTransp::verificaRntrc()
{
    if (TDadosTransporteBO::RntrcSemMascara(MERntRc->text()).isEmpty())
        return true;
    // displayText keeps the blanks of the mask, so each digit is tested in its own place. text()
    // would drop them.
    if (!TDadosTransporteBO::VerificaRntrc(MERntRc->displayText(), Placa->text())) {
        // Tells the two refusals apart: a number without the full 2-2-2/8 digits is erased and
        // asked for again, while a complete one sends the user to the plate.
        if (!QRegularExpression(QStringLiteral("\\d{2}\\-\\d{2}-\\d{2}\\/\\d{8}")).match(MERntRc->displayText()).hasMatch()) {
            MERntRc->clear();
            MERntRc->setFocus();
        } else if (Placa->isEnabled()) {
            Placa->setFocus();
        }
        return false;
    }
    return true;
}

bool TFDadosTransp::verificaPeso(TNumEdit* Campo)
{
    if (Campo->Value() >= 0)
        return true;
    // The tooltip set in the constructor supplies the field's name, as in "O valor do peso bruto
    // não pode ser menor que zero.", so changing a tooltip changes this message.
    TMessageUtil::MostrarAlerta(QStringLiteral("O valor do ") + Campo->toolTip() +
                                QStringLiteral(" não pode ser menor que zero."));
    Campo->setFocus();
    return false;
}

void TFDadosTransp::confirma()
{
    // The first refusal ends the chain, so one warning shows at a time and nothing has been
    // written yet. The carrier comes before the plate because completing its code may replace the
    // plate, which must then be checked as it will be saved.
    if (!verificaPeso(PesoLiq) || !verificaPeso(PesoBruto) || !verificaEstado() || !verificaTransportadora()
        || !verificaPlaca() || !verificaRntrc())
        return;
    TTranspnf& t = *transporte_;
    t.SetCodtransp(CodTranspt->text());
    t.SetPlaca(Placa->text());
    t.SetUfplaca(UFVeiculo->text());
    t.SetRntc(rntrc());
    t.SetQtdvolumes(QtdVolumes->Value());
    t.SetEspecie(FRemoveAcentos(Especie->text(), false));
    t.SetMarcavolume(FRemoveAcentos(MarcaVolume->text(), false));
    t.SetNumeracaovolume(FRemoveAcentos(NumeracaoVolume->text(), false));
    t.SetNumerolacre(FRemoveAcentos(NumeroLacre->text(), false));
    t.SetPesobruto(PesoBruto->Value());
    t.SetPesoliq(PesoLiq->Value());
    accept();
}

void TFDadosTransp::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    // Loading happens here and not in the constructor because the caller sets QtdVolumesCalculada
    // after constructing the dialog.
    const TTranspnf& t = *transporte_;
    // Empty saved values are skipped, so they do not erase what the carrier or vehicle register
    // has just filled in.
    auto texto = [](QLineEdit* Campo, const QString& Valor) {
        if (!Valor.isEmpty() && Campo->text() != Valor)
            Campo->setText(Valor);
    };
    // The order matters: the carrier pulls in its own plate, and the plate pulls in a state and
    // RNTRC. Each saved value therefore has to come after the field that would overwrite it.
    texto(CodTranspt, t.GetCodtransp());
    texto(Placa, t.GetPlaca());
    texto(UFVeiculo, t.GetUfplaca());
    texto(MERntRc, t.GetRntc());
    texto(Especie, t.GetEspecie());
    texto(MarcaVolume, t.GetMarcavolume());
    texto(NumeracaoVolume, t.GetNumeracaovolume());
    texto(NumeroLacre, t.GetNumerolacre());
    QtdVolumes->SetValue(t.GetQtdvolumes());
    PesoBruto->SetValue(t.GetPesobruto());
    PesoLiq->SetValue(t.GetPesoliq());
    // Repeated because the saved count has just replaced the one mudaTransportadora may have set.
    if (!CodTranspt->text().isEmpty() && QtdVolumesCalculada != 0)
        QtdVolumes->SetValue(QtdVolumesCalculada);
}

void TFDadosTransp::keyPressEvent(QKeyEvent* Evento)
{
    switch (Evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter acts as Tab unless a check held it back or the carrier list is open. ficar_ counts
        // for a single Enter and is cleared right after.
        if (!ficar_ && !MostraTransportadora->view()->isVisible())
            focusNextChild();
        ficar_ = false;
        return;
    case Qt::Key_Escape:
        reject();
        return;
    default:
        QDialog::keyPressEvent(Evento);
    }
}

// The plate takes letters in its first three places and digits after; the
// volume count only digits.
bool TFDadosTransp::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(Evento);
        const int k = tecla->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter)
            enter_ = true;
        const QString t = tecla->text();
        // The limit of 128 leaves out accented letters, which isLetter alone would accept.
        const bool letra = t.size() == 1 && t.at(0).isLetter() && t.at(0).unicode() < 128;
        const bool digito = t.size() == 1 && t.at(0).isDigit();
        // Keys without text, such as the arrows, pass through, so moving in the field still works.
        const bool livre = k == Qt::Key_Backspace || k == Qt::Key_Return || k == Qt::Key_Enter || t.isEmpty();
        if (Objeto == Placa && !livre) {
            // With all 7 characters selected the next key replaces the plate from its first place,
            // so a letter is due wherever the caret is. For ABC1234, caret positions 0 to 2 take
            // letters and later ones digits.
            const bool inicio = Placa->selectedText().size() == 7 || Placa->cursorPosition() < 3;
            if (inicio ? !letra : !digito)
                return true;
        } else if (Objeto == QtdVolumes && !livre && !digito) {
            return true;
        }
    } else if (Evento->type() == QEvent::FocusIn) {
        // Arriving at the plate or the volumes starts afresh, so an earlier Enter does not silence
        // the next editingFinished.
        enter_ = false;
    }
    return QDialog::eventFilter(Objeto, Evento);
}
