/*
 * Shows a modal dialog that collects one cheque and hands it back as a TChequeCapturado, or as
 * nothing when it is left unconfirmed. Each text change in CodBarra is tested; once the line is
 * complete it is cut into the other fields, the account being found through the position
 * configured for that bank, and the last cheque of that account fills in the drawer. OK checks
 * everything again, stores the result in capturado_ and only then closes, since FCaptura reads it
 * after the modal loop ends. Two flags stop the handlers from reacting to the dialog's own work:
 * lendo_ while fields are cleared, verificando_ while a field check runs.
 */
#include "sales/dialogs/screens/captura_ch_rec.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "core/texto/rotinas_numero.h"
#include "core/validacoes/validacoes.h"
#include "model/pagamentos/bancos/bancos_dao.h"
#include "model/pagamentos/bancos/preterc_dao.h"
#include "params/financeiro/paraban.h"
#include "params/parametros_bo.h"
#include "sales/dialogs/confleitor_dao.h"
#include "sales/dialogs/leitura_cheque.h"
#include "sales/dialogs/screens/confg_leitora.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kMensagemLeitura =
    u"A leitora não enviou os dados corretos do cheque. Favor passar novamente o cheque para que o sistema possa "
    "continuar a operação."_s;
const QString kRotuloEmissao = u"Data Emissão:"_s;
const QString kRotuloEntrada = u"Data Entrada:"_s;

bool dataChequeEmBranco(const QString& Texto)
{
    // The input mask keeps its slashes in text(), so an untouched date reads "//" and not an empty
    // string. With the slashes removed it counts as blank, while a half-typed "12//" leaves "12"
    // and goes on to the period check.
    QString t = Texto;
    t.remove(u'/');
    return t.trimmed().isEmpty();
}

QLineEdit* campoCaptura(QWidget* Dono, const QString& Nome, int Tamanho)
{
    auto* e = new QLineEdit(Dono);
    e->setObjectName(Nome);
    // A size of 0 leaves Qt's default limit in place, as the barcode line needs, and the date
    // fields too, whose mask fixes their length.
    if (Tamanho > 0)
        e->setMaxLength(Tamanho);
    return e;
}

QLineEdit* dataCaptura(QWidget* Dono, const QString& Nome)
{
    QLineEdit* e = campoCaptura(Dono, Nome, 0);
    e->setInputMask(u"99/99/9999;_"_s);
    e->setFixedWidth(90);
    return e;
}

QPushButton* botaoCaptura(QWidget* Dono, const QString& Nome, const QString& Legenda, const QString& Dica)
{
    auto* b = new QPushButton(Legenda, Dono);
    b->setObjectName(Nome);
    b->setToolTip(Dica);
    // An auto-default button in a QDialog is clicked by Enter pressed in a field; here Enter only
    // leaves the field.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// Needs the main connection and the logged user to be ready, because the manager test and the
// drawer parameter are read while the dialog is being built.
TFCapturaChRec::TFCapturaChRec(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(u"FCapturaChRec"_s);
    setWindowTitle(u"Captura de Cheques"_s);
    CodBarra = campoCaptura(this, u"CodBarra"_s, 0);
    CodBarra->setToolTip(u"Passe o Cheque no Leitor"_s);
    CodBanco = campoCaptura(this, u"CodBanco"_s, 4);
    MostraBanco = new QLabel(this);
    MostraBanco->setObjectName(u"MostraBanco"_s);
    CodAgen = campoCaptura(this, u"CodAgen"_s, 5);
    NumCheque = campoCaptura(this, u"NumCheque"_s, 10);
    Conta = campoCaptura(this, u"Conta"_s, 15);
    edtCnpjCpf = campoCaptura(this, u"edtCnpjCpf"_s, 14);
    Dt_Emissao = dataCaptura(this, u"Dt_Emissao"_s);
    Dt_Entrada = dataCaptura(this, u"Dt_Entrada"_s);
    VlrCheque = new TNumEdit(this);
    VlrCheque->setObjectName(u"VlrCheque"_s);
    VlrCheque->SetDecimals(2);
    VlrCheque->SetValue(0);
    lblSacado = new QLabel(u"Sacado:"_s, this);
    lblSacado->setObjectName(u"lblSacado"_s);
    Sacado = campoCaptura(this, u"Sacado"_s, 45);
    BtOk = botaoCaptura(this, u"BtOk"_s, u"&Ok"_s, u"Confirmar dados do Cheque"_s);
    BtLimpar = botaoCaptura(this, u"BtLimpar"_s, u"&Limpar Tela"_s, u"Limpar Tela"_s);
    BtConfig = botaoCaptura(this, u"BtConfig"_s, u"Con&figurar Leitor"_s, u"Configuração do Leitor de Cheques"_s);
    BtSair = botaoCaptura(this, u"BtSair"_s, u"&Sair"_s, u"Sair"_s);

    auto* geral = new QVBoxLayout(this);
    auto* grade = new QGridLayout;
    int linha = 0;
    // Places a label and its field on the current row without advancing it, so two calls can share
    // a row: columns 0 and 1, then 2 and 3. The caller moves linha on.
    const auto par = [&](const QString& Rotulo, QWidget* Campo, int Coluna = 0) {
        grade->addWidget(new QLabel(Rotulo, this), linha, Coluna);
        grade->addWidget(Campo, linha, Coluna + 1);
    };
    grade->addWidget(new QLabel(u"Código de Barras:"_s, this), linha, 0);
    grade->addWidget(CodBarra, linha++, 1, 1, 3);
    par(u"Banco:"_s, CodBanco);
    grade->addWidget(MostraBanco, linha++, 2, 1, 2);
    par(u"Agência:"_s, CodAgen);
    par(u"Número do Cheque:"_s, NumCheque, 2);
    ++linha;
    par(u"Conta:"_s, Conta);
    par(u"CPF/CNPJ:"_s, edtCnpjCpf, 2);
    ++linha;
    par(kRotuloEmissao, Dt_Emissao);
    par(kRotuloEntrada, Dt_Entrada, 2);
    ++linha;
    par(u"Valor:"_s, VlrCheque);
    ++linha;
    grade->addWidget(lblSacado, linha, 0);
    grade->addWidget(Sacado, linha++, 1, 1, 3);
    geral->addLayout(grade);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {BtOk, BtLimpar, BtConfig, BtSair})
        botoes->addWidget(b);
    geral->addLayout(botoes);
    CodBarra->setMinimumWidth(320);

    // These stay disabled until CodBarraChange has handled a complete line. PLimpaCampos does not
    // disable them again.
    for (QWidget* w : {static_cast<QWidget*>(Dt_Emissao), static_cast<QWidget*>(Dt_Entrada),
                       static_cast<QWidget*>(VlrCheque), static_cast<QWidget*>(edtCnpjCpf)})
        w->setEnabled(false);

    connect(CodBarra, &QLineEdit::textChanged, this, &TFCapturaChRec::CodBarraChange);
    connect(CodBanco, &QLineEdit::textChanged, this, &TFCapturaChRec::CodBancoChange);
    connect(BtOk, &QPushButton::clicked, this, &TFCapturaChRec::BtOkClick);
    connect(BtLimpar, &QPushButton::clicked, this, &TFCapturaChRec::BtLimparClick);
    connect(BtConfig, &QPushButton::clicked, this, &TFCapturaChRec::BtConfigClick);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    // The date fields are checked as they are left with Enter; the CPF/CNPJ
    // field however it is left.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* Antes, QWidget* Depois) {
        // The signal covers the whole application, and a null on either side means the focus came
        // from or went to another program, which is not a field being left. The comparisons below
        // pick out this dialog's own fields.
        if (!Antes || !Depois || !isVisible() || verificando_)
            return;
        // The focus a refusal puts back is no field being left.
        verificando_ = true;
        if (Antes == edtCnpjCpf)
            edtCnpjCpfExit();
        else if (UltimaTecla == VK_RETURN && Antes == Dt_Emissao)
            DT_EmissaoExit2();
        else if (UltimaTecla == VK_RETURN && Antes == Dt_Entrada)
            DT_EntradaExit2();
        verificando_ = false;
    });

    TSQLConnection* conexao = ConexaoPrincipal();
    BtConfig->setEnabled(FUsuarioGerente(conexao, ValoresLogin().UsuarioLogado));
    // Visibility is settled once, here. A hidden Sacado is still filled from the earlier cheque
    // and still goes into the result; it is just not demanded.
    const bool sacado = exigeSacado();
    lblSacado->setVisible(sacado);
    Sacado->setVisible(sacado);
}

// True only when bank parameters exist and the flag is a capital "S" after trimming; with no
// parameters the drawer is optional.
bool TFCapturaChRec::exigeSacado() const
{
    const auto paraban = TParametrosBO::getInstancia(ConexaoPrincipal())->RetornaParabanco();
    return paraban && paraban->GetInfdadosadic().trimmed() == u"S"_s;
}

void TFCapturaChRec::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // The session's movement date is the starting issue date. It is set here and not in
    // PLimpaCampos, which leaves Dt_Emissao alone so that the date survives a clearing.
    Dt_Emissao->setText(ValoresLogin().DataMovimento);
    CodBarra->setFocus();
}

std::optional<TChequeCapturado> TFCapturaChRec::FCaptura()
{
    // The dialog belongs to the active window and could be destroyed with it during the modal
    // loop. The QPointer turns null in that case and the capture counts as not confirmed.
    QPointer<TFCapturaChRec> tela = new TFCapturaChRec(QApplication::activeWindow());
    const int resultado = dialogoModal::executar(*tela);
    if (tela.isNull())
        return std::nullopt;
    // The cheque is copied out before deleteLater, as capturado_ dies with the dialog.
    std::optional<TChequeCapturado> cheque = resultado == QDialog::Accepted ? tela->Capturado() : std::nullopt;
    tela->deleteLater();
    return cheque;
}

void TFCapturaChRec::Registrar()
{
    Registro<TCapturaChequeLeitor>::registrar(&TFCapturaChRec::FCaptura);
}

void TFCapturaChRec::CodBarraChange()
{
    const QString linha = CodBarra->text();
    // The reader's characters arrive one by one, each firing this slot, so nothing happens until
    // LinhaCompleta accepts the text.
    if (lendo_ || !leituraCheque::LinhaCompleta(linha))
        return;
    try {
        const leituraCheque::TCamposFixos campos = leituraCheque::CamposFixos(linha, 5);
        // Setting the bank also fires CodBancoChange, which fills MostraBanco.
        CodBanco->setText(campos.Banco);
        CodAgen->setText(campos.Agencia);
        NumCheque->setText(campos.NumCheque);
        // Stays empty when the line has no bank, or when the bank has no configuration and the
        // cashier declines to create one. The account can then be typed by hand, and FValidaCampos
        // refuses it if left blank.
        QString conta;
        if (!campos.Banco.isEmpty()) {
            const auto configuracao = TConfleitorDao(ConexaoPrincipal()).RetornaBanco(campos.Banco);
            if (!configuracao) {
                if (TMessageUtil::Perguntar(u"Atenção! O Banco "_s + campos.Banco
                                                + u" não está configurado para a leitora. Deseja configurar agora?"_s,
                                            u"Configuração"_s)) {
                    // Clears CodBarra from inside its own change signal; lendo_ makes the nested
                    // call return at once. The line is gone afterwards, so the cheque has to be
                    // passed again once the configuration is stored.
                    PLimpaCampos();
                    abreConfiguracao();
                    return;
                }
            } else {
                // Uses the start and digit count that TConfgLeitora stored for this bank.
                conta = leituraCheque::ContaConfigurada(linha, configuracao->GetInicioconta(),
                                                        configuracao->GetNumdigconta());
            }
        }
        Conta->setText(conta);
        const auto anterior = TPretercDaoImpl(ConexaoPrincipal()).UltimoDaConta(campos.Banco, campos.Agencia, conta);
        // Must come before the setFocus calls below, since a disabled widget does not take the
        // focus.
        for (QWidget* w : {static_cast<QWidget*>(Dt_Emissao), static_cast<QWidget*>(Dt_Entrada),
                           static_cast<QWidget*>(VlrCheque), static_cast<QWidget*>(edtCnpjCpf)})
            w->setEnabled(true);
        if (!anterior) {
            edtCnpjCpf->setFocus();
            return;
        }
        edtCnpjCpf->setText(anterior->GetCgccpf().trimmed());
        Sacado->setText(anterior->GetSacado());
        // The issue date already has a value from showEvent, so with the drawer known the entry
        // date is the next thing to type.
        Dt_Entrada->setFocus();
    } catch (const std::exception&) {
        // A std::exception from cutting the line and one from the lookups end the same way: one
        // message and an empty form. Letting it out of a slot is not something Qt supports.
        TMessageUtil::MostrarAlerta(kMensagemLeitura);
        PLimpaCampos();
    }
}

void TFCapturaChRec::CodBancoChange()
{
    const QString codigo = CodBanco->text().trimmed();
    if (codigo.isEmpty()) {
        MostraBanco->clear();
        return;
    }
    // Runs on every edit, so typing "001" looks up "0", "00" and "001" in turn.
    const auto banco = TBancosDao(ConexaoPrincipal()).RetornarBanco(CodBanco->text());
    // BtOkClick copies this label into the captured cheque, including the text for an unknown
    // bank.
    MostraBanco->setText(banco ? banco->GetNomebanco() : u"Banco não cadastrado."_s);
}

// Accepts a blank field, so the document number is optional. Otherwise it must be digits only, at
// least 11 of them, and pass as either kind: "123.456.789-09" fits the 14 characters of the field
// but is refused for its punctuation.
bool TFCapturaChRec::edtCnpjCpfExit()
{
    const QString texto = edtCnpjCpf->text().trimmed();
    if (texto.isEmpty())
        return true;
    static const QRegularExpression soDigitos(u"^[0-9]+$"_s);
    if (texto.size() >= 11 && soDigitos.match(texto).hasMatch()
        && (FValidaCPFCNPJ(texto, u"J"_s) || FValidaCPFCNPJ(texto, u"F"_s)))
        return true;
    // The focus goes back first, then the message, then the clearing. As the field ends up blank,
    // leaving it again is accepted.
    edtCnpjCpf->setFocus();
    TMessageUtil::MostrarInformacao(u"Este número não é válido como CPF/CNPJ."_s, nullptr, u"Informação"_s);
    edtCnpjCpf->clear();
    return false;
}

// Besides the blank test, compares the two dates as a period. The entry date may still be blank at
// this point; only DT_EntradaExit2 refuses that.
bool TFCapturaChRec::DT_EmissaoExit2()
{
    if (dataChequeEmBranco(Dt_Emissao->text())) {
        TMessageUtil::MostrarAlerta(u"A data de emissão não pode ficar em branco."_s, Dt_Emissao);
        return false;
    }
    QString inicio = Dt_Emissao->text();
    QString fim = Dt_Entrada->text();
    const bool ok = FValidaPeriodo(inicio, fim, Dt_Emissao->isEnabled(), Dt_Entrada->isEnabled(), kRotuloEmissao,
                                   kRotuloEntrada, u"Ini"_s, Dt_Emissao, Dt_Entrada);
    // Both texts are written back whatever the answer, so any change FValidaPeriodo makes to them
    // shows in the fields.
    Dt_Emissao->setText(inicio);
    Dt_Entrada->setText(fim);
    return ok;
}

// Mirrors DT_EmissaoExit2 from the other end of the period: the entry date must be filled and
// "Fim" is passed instead of "Ini".
bool TFCapturaChRec::DT_EntradaExit2()
{
    if (dataChequeEmBranco(Dt_Entrada->text())) {
        TMessageUtil::MostrarAlerta(u"Data de entrada inválida!"_s, Dt_Entrada);
        return false;
    }
    QString inicio = Dt_Emissao->text();
    QString fim = Dt_Entrada->text();
    const bool ok = FValidaPeriodo(inicio, fim, Dt_Emissao->isEnabled(), Dt_Entrada->isEnabled(), kRotuloEmissao,
                                   kRotuloEntrada, u"Fim"_s, Dt_Emissao, Dt_Entrada);
    Dt_Emissao->setText(inicio);
    Dt_Entrada->setText(fim);
    return ok;
}

// Refuses a blank field outright, but lets the cashier confirm one that FEhInteiro rejects. On
// false the whole form has already been cleared, so the caller must stop and not read the other
// fields.
bool TFCapturaChRec::FValidaCampos(QLineEdit* Campo, const QString& Nome)
{
    const QString valor = Campo->text();
    if (valor.trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Favor passar o cheque novamente na leitora pois o campo "_s + Nome
                                    + u" está em branco!"_s);
        PLimpaCampos();
        return false;
    }
    if (!FEhInteiro(valor)
        && !TMessageUtil::Perguntar(u"Deseja confirmar este cheque contendo o campo "_s + Nome + u" : "_s + valor
                                        + u"?"_s,
                                    u"Confirma dados do Cheque?"_s)) {
        PLimpaCampos();
        return false;
    }
    return true;
}

void TFCapturaChRec::BtOkClick()
{
    const QList<QPair<QLineEdit*, QString>> campos{{CodBanco, u"Banco"_s},
                                                   {CodAgen, u"Agencia"_s},
                                                   {NumCheque, u"Número do Cheque"_s},
                                                   {Conta, u"Conta"_s}};
    for (const auto& [campo, nome] : campos)
        if (!FValidaCampos(campo, nome))
            return;
    // Repeated here because the focus handler checks the dates only when Enter leaves them; Tab or
    // the mouse would skip it. The short circuit shows one refusal at a time, and what was typed
    // stays for correction.
    if (!DT_EmissaoExit2() || !DT_EntradaExit2())
        return;
    if (VlrCheque->Value() <= 0) {
        TMessageUtil::MostrarAlerta(u"O valor do cheque não pode ser menor ou igual a zero."_s, VlrCheque);
        return;
    }
    const QString empresa = ValoresLogin().FilialLogada;
    // The key is branch, bank, agency, account and number together, so the message speaks only of
    // the logged branch. It uses the fields as they stand now, with any correction made by hand.
    if (TPretercDaoImpl(ConexaoPrincipal())
            .ExisteCheque(empresa, CodBanco->text(), CodAgen->text(), Conta->text(), NumCheque->text())) {
        TMessageUtil::MostrarAlerta(u"Atenção!!! Este cheque já está cadastrado para a empresa "_s + empresa + u"."_s);
        PLimpaCampos();
        return;
    }
    // The parameter is read only when the name is blank.
    if (Sacado->text().trimmed().isEmpty() && exigeSacado()) {
        TMessageUtil::MostrarInformacao(u"O nome do sacado deve ser informado."_s, Sacado);
        return;
    }
    // Filled by position, and all values but the amount are strings, so two swapped entries would
    // still compile.
    capturado_ = TChequeCapturado{CodBanco->text(),   CodAgen->text(),    NumCheque->text(),
                                  Conta->text(),      Dt_Emissao->text(), Dt_Entrada->text(),
                                  VlrCheque->Value(), Sacado->text(),     CodBarra->text(),
                                  edtCnpjCpf->text(), MostraBanco->text()};
    accept();
}

void TFCapturaChRec::PLimpaCampos()
{
    // Keeps the clearing of CodBarra from being handled as a reading.
    lendo_ = true;
    for (QLineEdit* e : {CodBarra, CodBanco, CodAgen, NumCheque, Conta, edtCnpjCpf, Dt_Entrada, Sacado})
        e->clear();
    MostraBanco->clear();
    VlrCheque->SetValue(0);
    lendo_ = false;
}

void TFCapturaChRec::BtLimparClick()
{
    PLimpaCampos();
    if (CodBarra->isEnabled())
        CodBarra->setFocus();
}

void TFCapturaChRec::BtConfigClick()
{
    PLimpaCampos();
    abreConfiguracao();
}

void TFCapturaChRec::abreConfiguracao()
{
    // The outcome is not examined: CodBarraChange reads the bank's configuration anew for each
    // line, so a stored change applies to the next cheque passed.
    QPointer<TConfgLeitora> configuracao = new TConfgLeitora(this);
    dialogoModal::executar(*configuracao);
    if (!configuracao.isNull())
        configuracao->deleteLater();
}

// Works in two steps: with a line in CodBarra, Esc clears the form and keeps the dialog open; with
// CodBarra empty it closes without a cheque, even if other fields hold text.
bool TFCapturaChRec::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    if (!CodBarra->text().isEmpty()) {
        BtLimparClick();
        return false;
    }
    reject();
    return false;
}
