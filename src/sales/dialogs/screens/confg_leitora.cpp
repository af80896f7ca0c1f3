/*
 * Finds out where the account number lies in the line a cheque reader sends, and stores that place
 * per bank. A complete line in CodBarra fills the other fields and restarts ajuste_, which carries
 * the account's adjustment from click to click. The four buttons all go through ajustar, which
 * takes the new account text from ajuste_ and the line still held in CodBarra. OK turns the
 * account shown into a start position and a digit count and saves both, and the capture dialog
 * later uses them to cut accounts out of that bank's cheques.
 */
#include "sales/dialogs/screens/confg_leitora.h"

#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "sales/dialogs/confleitor_dao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kPasseOCheque = u"Favor passar o cheque no leitor para iniciar a configuração."_s;

QLineEdit* campoLeitora(QWidget* Dono, const QString& Nome, bool SoLeitura)
{
    auto* e = new QLineEdit(Dono);
    e->setObjectName(Nome);
    // Read-only blocks typing but not setText, so every field except CodBarra changes only through
    // the code. That keeps the account tied to the line it was cut from.
    e->setReadOnly(SoLeitura);
    return e;
}

QPushButton* botaoLeitora(QWidget* Dono, const QString& Nome, const QString& Legenda, const QString& Dica)
{
    auto* b = new QPushButton(Legenda, Dono);
    b->setObjectName(Nome);
    b->setToolTip(Dica);
    // Without this, Enter pressed in CodBarra could click one of the dialog's buttons.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

TConfgLeitora::TConfgLeitora(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(u"ConfgLeitora"_s);
    setWindowTitle(u"Configuração do Leitor de Cheques"_s);
    CodBarra = campoLeitora(this, u"CodBarra"_s, false);
    CodBarra->setToolTip(u"Passe o Cheque no Leitor"_s);
    CodBarra->setMinimumWidth(320);
    CodBanco = campoLeitora(this, u"CodBanco"_s, true);
    CodAgen = campoLeitora(this, u"CodAgen"_s, true);
    NumCheque = campoLeitora(this, u"NumCheque"_s, true);
    Conta = campoLeitora(this, u"Conta"_s, true);
    MemoInstrucoes = new QPlainTextEdit(this);
    MemoInstrucoes->setObjectName(u"MemoInstrucoes"_s);
    MemoInstrucoes->setReadOnly(true);
    // Keeps the instructions out of the Tab order and stops a click on them from taking the focus
    // away from CodBarra.
    MemoInstrucoes->setFocusPolicy(Qt::NoFocus);
    MemoInstrucoes->setPlainText(
        u"1º Passe o cheque no leitor e compare a conta mostrada com a conta do cheque.\n"
        "2º Ajuste a conta com os botões até o número correto da conta, sem o dígito verificador."_s);
    MemoInstrucoes->setMaximumHeight(70);
    BtMenosE = botaoLeitora(this, u"BtMenosE"_s, u"- <"_s, u"Retira dígitos a esquerda da conta"_s);
    BtMaisE = botaoLeitora(this, u"BtMaisE"_s, u"+ <"_s, u"Acrescenta dígitos a esquerda da conta"_s);
    BtMenosD = botaoLeitora(this, u"BtMenosD"_s, u"> -"_s, u"Retira dígitos a direita da conta"_s);
    BtMaisD = botaoLeitora(this, u"BtMaisD"_s, u"> +"_s, u"Acrescenta dígitos a direita da conta"_s);
    BtOk = botaoLeitora(this, u"BtOk"_s, u"&Ok"_s, u"Confirma configuração"_s);
    BtLimpar = botaoLeitora(this, u"BtLimpar"_s, u"&Limpar"_s, u"Limpar Tela"_s);
    BtSair = botaoLeitora(this, u"BtSair"_s, u"&Sair"_s, u"Sair"_s);

    auto* geral = new QVBoxLayout(this);
    geral->addWidget(MemoInstrucoes);
    auto* grade = new QGridLayout;
    const QList<QPair<QString, QLineEdit*>> campos{{u"Código de Barras:"_s, CodBarra},
                                                   {u"Banco:"_s, CodBanco},
                                                   {u"Agência:"_s, CodAgen},
                                                   {u"Número do Cheque:"_s, NumCheque},
                                                   {u"Conta:"_s, Conta}};
    for (int i = 0; i < campos.size(); ++i) {
        grade->addWidget(new QLabel(campos.at(i).first, this), i, 0);
        grade->addWidget(campos.at(i).second, i, 1);
    }
    geral->addLayout(grade);
    auto* grupo = new QGroupBox(u"Configuração da Conta"_s, this);
    grupo->setObjectName(u"GbConta"_s);
    auto* ajustes = new QHBoxLayout(grupo);
    for (QPushButton* b : {BtMenosE, BtMaisE, BtMenosD, BtMaisD})
        ajustes->addWidget(b);
    geral->addWidget(grupo);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {BtOk, BtLimpar, BtSair})
        botoes->addWidget(b);
    geral->addLayout(botoes);

    connect(CodBarra, &QLineEdit::textChanged, this, &TConfgLeitora::CodBarraChange);
    connect(BtMenosE, &QPushButton::clicked, this, [this] { ajustar(Ajuste::MenosEsquerda); });
    connect(BtMaisE, &QPushButton::clicked, this, [this] { ajustar(Ajuste::MaisEsquerda); });
    connect(BtMenosD, &QPushButton::clicked, this, [this] { ajustar(Ajuste::MenosDireita); });
    connect(BtMaisD, &QPushButton::clicked, this, [this] { ajustar(Ajuste::MaisDireita); });
    connect(BtOk, &QPushButton::clicked, this, &TConfgLeitora::BtOkClick);
    connect(BtLimpar, &QPushButton::clicked, this, &TConfgLeitora::BtLimparClick);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
}

void TConfgLeitora::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    if (CodBarra->isEnabled())
        CodBarra->setFocus();
}

// Fires for each character that arrives and ignores the text until the line is complete.
void TConfgLeitora::CodBarraChange()
{
    const QString linha = CodBarra->text();
    if (!leituraCheque::LinhaCompleta(linha))
        return;
    try {
        const leituraCheque::TCamposFixos campos = leituraCheque::CamposFixos(linha, 4);
        CodBanco->setText(campos.Banco);
        CodAgen->setText(campos.Agencia);
        NumCheque->setText(campos.NumCheque);
        // Starts over from the default account for this line, dropping the adjustments made for an
        // earlier cheque.
        Conta->setText(ajuste_.Reiniciar(linha));
        // Takes the focus off CodBarra so that stray keys do not alter the line during the
        // adjustment. To read another cheque the focus has to return there, which BtLimparClick
        // does.
        BtMenosE->setFocus();
    } catch (const std::exception&) {
        // The slot ends here for any std::exception, and the fields filled before the failure are
        // cleared with the rest, so a half-read cheque cannot be adjusted or stored.
        TMessageUtil::MostrarAlerta(u"A leitora não enviou os dados corretos do cheque. Favor passar novamente o "
                                    "cheque para que o sistema possa continuar a operação."_s);
        PLimpaCampos();
    }
}

// Does one step of one button. Without a line there is nothing to cut from, so it only warns; the
// button that extends to the right also clears the fields, the other three leave them as they are.
void TConfgLeitora::ajustar(Ajuste Qual)
{
    const QString linha = CodBarra->text();
    if (linha.isEmpty()) {
        TMessageUtil::MostrarAlerta(kPasseOCheque);
        if (Qual == Ajuste::MaisDireita)
            PLimpaCampos();
        return;
    }
    // The line is passed in on each click, so CodBarra must keep its text until OK. Only
    // MaisDireita also needs the account now shown.
    switch (Qual) {
    case Ajuste::MenosEsquerda: Conta->setText(ajuste_.MenosEsquerda(linha)); break;
    case Ajuste::MaisEsquerda: Conta->setText(ajuste_.MaisEsquerda(linha)); break;
    case Ajuste::MenosDireita: Conta->setText(ajuste_.MenosDireita(linha)); break;
    case Ajuste::MaisDireita: Conta->setText(ajuste_.MaisDireita(linha, Conta->text())); break;
    }
}

void TConfgLeitora::BtOkClick()
{
    // All five fields must be filled. The first empty one stops the save and clears the form, so
    // the cheque has to be passed again.
    for (QLineEdit* e : {CodBarra, CodBanco, CodAgen, NumCheque, Conta})
        if (e->text().isEmpty()) {
            TMessageUtil::MostrarAlerta(kPasseOCheque);
            PLimpaCampos();
            return;
        }
    const QString linha = CodBarra->text();
    const QString conta = Conta->text();
    TSQLConnection* conexao = ConexaoPrincipal();
    try {
        // The lookup and the write share one transaction, so the choice between an existing and a
        // new configuration belongs to the same unit of work as the save.
        conexao->ExecutarEmTransacao([&] {
            TConfleitorDao dao(conexao);
            // Starting from the stored configuration keeps whatever else it holds; only the bank,
            // digit count and start are replaced. A bank without one gets a fresh object.
            std::unique_ptr<TConfleitor> configuracao = dao.RetornaBanco(CodBanco->text());
            if (!configuracao)
                configuracao = std::make_unique<TConfleitor>();
            configuracao->SetBanco(CodBanco->text());
            // The length of the account as adjusted, without outer spaces: "0123456" is stored as
            // "7", its leading zero counted.
            configuracao->SetNumdigconta(QString::number(conta.trimmed().size()));
            // Worked out from the line and the account text, not from ajuste_, so both must still
            // belong to the same cheque here.
            configuracao->SetInicioconta(QString::number(leituraCheque::PosicaoDaConta(linha, conta)));
            dao.Gravar(*configuracao);
        });
    } catch (const db::EDatabaseError& e) {
        // Only database errors are handled here. The fields stay filled, so OK can be pressed
        // again without passing the cheque or redoing the adjustment.
        TMessageUtil::MostrarInformacao(u"Ocorreu o seguinte erro ao tentar gravar o registro na tabela "
                                        "\"ConfLeitor\"\r\r"_s
                                        + MensagemDe(e));
        return;
    }
    // A successful save clears the form but leaves the dialog open, ready for a cheque of another
    // bank; Sair or Esc closes it.
    PLimpaCampos();
}

// Leaves ajuste_ untouched; the next complete line restarts it.
void TConfgLeitora::PLimpaCampos()
{
    for (QLineEdit* e : {CodBarra, CodBanco, CodAgen, NumCheque, Conta})
        e->clear();
}

void TConfgLeitora::BtLimparClick()
{
    PLimpaCampos();
    if (CodBarra->isEnabled())
        CodBarra->setFocus();
}

// The first Esc discards the line and the adjustment not yet saved; with CodBarra empty, Esc
// closes the dialog.
bool TConfgLeitora::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    if (!CodBarra->text().isEmpty()) {
        BtLimparClick();
        return false;
    }
    reject();
    return false;
}
