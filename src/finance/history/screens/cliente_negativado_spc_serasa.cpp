/*
 * Builds a small group box around one TNegativacaoCliente and moves its state to and from the
 * widgets. PCarregaNegativacao fills that object, and PMostraNegativacao copies it to the screen
 * and decides whether the clearing controls open. btnBaixarClick goes the other way: it checks the
 * typed date, asks for confirmation, hands the date to the object and shows the object again. The
 * handler therefore depends on an earlier successful load.
 */
#include "finance/history/screens/cliente_negativado_spc_serasa.h"

#include "core/datas/datas.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/relogio.h"
#include "core/screens/funcoes_tela.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "finance/history/negativacao_cliente.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace {

// Has the length and slash positions of the 99/99/9999 mask, with blanks where the digits go.
const QString kDataVaziaNegativacao = u"  /  /    "_s;

// An invalid date and the zero date recognised by datas::ehDataZero both come out as the blank
// text, so neither reaches the screen as a date.
QString textoDataNegativacao(const QDateTime& Data)
{
    return Data.isValid() && !datas::ehDataZero(Data) ? formatoBR::data(Data.date()) : kDataVaziaNegativacao;
}

QLineEdit* campoDataNegativacao(const QString& Nome, QWidget* Pai)
{
    auto* e = new QLineEdit(Pai);
    e->setObjectName(Nome);
    e->setInputMask(u"99/99/9999;_"_s);
    e->setText(kDataVaziaNegativacao);
    e->setFixedWidth(90);
    return e;
}

}  // namespace

TClienteNegativadoSPCSerasa::TClienteNegativadoSPCSerasa(QWidget* Pai)
    : QWidget(Pai), negativacao_(std::make_unique<TNegativacaoCliente>())
{
    setObjectName(u"ClienteNegativadoSPCSerasa"_s);
    auto* externo = new QHBoxLayout(this);
    externo->setContentsMargins(0, 0, 0, 0);
    auto* grupo = new QGroupBox(this);
    externo->addWidget(grupo);
    auto* g = new QGridLayout(grupo);
    rbtNegativadoSPCSerasa = new QRadioButton(u"Negativado no SPC / Serasa"_s, grupo);
    rbtNegativadoSPCSerasa->setObjectName(u"rbtNegativadoSPCSerasa"_s);
    // Makes the button a plain indicator, independent of sibling radio buttons, which the code can
    // switch off as well as on.
    rbtNegativadoSPCSerasa->setAutoExclusive(false);
    rbtNegativadoSPCSerasa->setEnabled(false);
    mskDataNegativacao = campoDataNegativacao(u"mskDataNegativacao"_s, grupo);
    mskDataNegativacao->setEnabled(false);
    mskDataBaixa = campoDataNegativacao(u"mskDataBaixa"_s, grupo);
    btnBaixar = new QPushButton(u"Baixar"_s, grupo);
    btnBaixar->setObjectName(u"btnBaixar"_s);
    btnBaixar->setEnabled(false);
    mskDataBaixa->setEnabled(false);
    auto* lbNegativacao = new QLabel(u"Data da Negativação"_s, grupo);
    auto* lbBaixa = new QLabel(u"Data da Baixa"_s, grupo);
    lbBaixa->setObjectName(u"lbDataBaixa"_s);
    g->addWidget(rbtNegativadoSPCSerasa, 0, 0, 2, 1);
    g->addWidget(lbNegativacao, 0, 1);
    g->addWidget(mskDataNegativacao, 1, 1);
    g->addWidget(lbBaixa, 0, 2);
    g->addWidget(mskDataBaixa, 1, 2);
    g->addWidget(btnBaixar, 1, 3);
    g->setColumnStretch(4, 1);
    connect(btnBaixar, &QPushButton::clicked, this, [this] { btnBaixarClick(); });
}

// Defined here because the header only forward-declares TNegativacaoCliente, and unique_ptr needs
// the complete type to delete it.
TClienteNegativadoSPCSerasa::~TClienteNegativadoSPCSerasa() = default;

void TClienteNegativadoSPCSerasa::PCarregaNegativacao(const QString& CodCliente)
{
    if (CodCliente.trimmed().isEmpty())
        return;
    // A false answer skips the refresh, so the widgets stay as they were.
    if (negativacao_->Carregar(CodCliente))
        PMostraNegativacao();
}

void TClienteNegativadoSPCSerasa::PMostraNegativacao()
{
    rbtNegativadoSPCSerasa->setChecked(negativacao_->Negativado());
    // The user's right is asked only for a customer who is registered; the one result opens both
    // the date field and the button.
    const bool pode = rbtNegativadoSPCSerasa->isChecked() && TNegativacaoCliente::UsuarioPodeBaixar();
    btnBaixar->setEnabled(pode);
    mskDataBaixa->setEnabled(pode);
    mskDataNegativacao->setText(textoDataNegativacao(negativacao_->DataNegativacao()));
    mskDataBaixa->setText(textoDataNegativacao(negativacao_->DataBaixaNegativacao()));
}

void TClienteNegativadoSPCSerasa::btnBaixarClick()
{
    if (!negativacao_->Cliente())
        return;
    const QDate movimento = formatoBR::lerData(ValoresLogin().DataMovimento);
    // The year handed over is that of the movement date, or the clock's when that text gives no
    // valid date: a movement date of 15/03/2023 passes 2023.
    if (!TFuncoesTela::ValidarData(mskDataBaixa, u"Data da Baixa"_s, false,
                                   movimento.isValid() ? movimento.year() : relogio::hoje().year()))
        return;
    if (!TMessageUtil::Confirmar(u"Deseja baixar a negativação do cliente?"_s))
        return;
    const QDate baixa = formatoBR::lerData(mskDataBaixa->text());
    // The second question appears only for a blocked customer. Answering no does not cancel the
    // clearing; it just goes on with desbloquear false.
    const bool desbloquear =
        negativacao_->Bloqueado() &&
        TMessageUtil::Confirmar(u"O cliente encontra-se bloqueado.\rDeseja realizar o desbloqueio?"_s);
    try {
        // The field holds a day without a time, so midnight completes it: 05/03/2024 is passed as
        // that day at 00:00.
        negativacao_->Baixar(QDateTime(baixa, QTime(0, 0)), desbloquear);
    } catch (const std::exception& e) {
        // Nothing was written: the block keeps showing the customer as it is.
        TMessageUtil::MostrarErro(u"Não foi possível baixar a negativação do cliente.\rMotivo: "_s +
                                  QString::fromUtf8(e.what()));
        return;
    }
    // Done before the message, so the block behind it already looks cleared and the button is
    // closed.
    rbtNegativadoSPCSerasa->setChecked(false);
    btnBaixar->setEnabled(false);
    TMessageUtil::MostrarInformacao(u"Baixa realizada com sucesso!"_s);
    // There is no new Carregar here: the dates shown are those negativacao_ holds after Baixar.
    PMostraNegativacao();
}
