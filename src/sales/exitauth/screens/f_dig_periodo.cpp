/*
 * Builds a dialog of search filters (a date range, codes, a purpose and a free note) and hands the
 * accepted values over in resultado_. The coded fields and dates are checked through
 * TFiltroPeriodo one at a time as Enter leaves them, and again in sequence when Ok is pressed, so
 * nothing is stored until that whole pass succeeds. Cancelling, or pressing Esc on an empty form,
 * resets resultado_ and rejects.
 */
#include "sales/exitauth/screens/f_dig_periodo.h"

#include "core/funcoes/message_util.h"
#include "sales/exitauth/filtro_periodo.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {
// The fields that valida knows how to check, in the order Ok checks them; Finalidade and
// Observacao are free text and stay out. The Enter handler, limpa and TeclaEsc use the list too.
const QStringList kCamposPeriodo{u"DtIni"_s,        u"DtFim"_s,       u"CodRequisitantes"_s,
                                 u"CodSetor"_s,     u"CodComprador"_s, u"CodVendedor"_s};
}

TFDigPeriodo::TFDigPeriodo(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(u"FDigPeriodo"_s);
    setWindowTitle(u"Informe o(s) filtro(s) desejado(s)"_s);
    auto* geral = new QVBoxLayout(this);
    TLinhaControles(this, controles_, geral)
        .rotulo(u"Período de"_s)
        .campo(u"DtIni"_s, 90)
        .rotulo(u"a"_s)
        .campo(u"DtFim"_s, 90);
    // With this mask a date left blank still reads as "//", not as an empty string. The cast
    // relies on campo having created line edits under these names above.
    for (const QString& d : {u"DtIni"_s, u"DtFim"_s})
        static_cast<QLineEdit*>(controles_.Controle(d))->setInputMask(u"99/99/9999;_"_s);
    TLinhaControles(this, controles_, geral).rotulo(u"Requisitante"_s).campo(u"CodRequisitantes"_s, 60);
    TLinhaControles(this, controles_, geral).rotulo(u"Setor"_s).campo(u"CodSetor"_s, 40);
    TLinhaControles(this, controles_, geral).rotulo(u"Comprador"_s).campo(u"CodComprador"_s, 40);
    TLinhaControles(this, controles_, geral).rotulo(u"Vendedor"_s).campo(u"CodVendedor"_s, 40);
    TLinhaControles(this, controles_, geral).rotulo(u"Finalidade"_s).campo(u"Finalidade"_s, 300);
    const QList<QPair<QString, int>> tamanhos{{u"CodRequisitantes"_s, 5}, {u"CodSetor"_s, 3},
                                             {u"CodComprador"_s, 3},     {u"CodVendedor"_s, 3},
                                             {u"Finalidade"_s, 250}};
    for (const auto& [campo, tamanho] : tamanhos)
        static_cast<QLineEdit*>(controles_.Controle(campo))->setMaxLength(tamanho);
    auto* obs = new QPlainTextEdit(this);
    obs->setObjectName(u"Observacao"_s);
    controles_.Registrar(obs);
    geral->addWidget(obs);
    TLinhaControles(this, controles_, geral).botao(u"btOk"_s, u"&Ok"_s).botao(u"btCancelar"_s, u"&Cancelar"_s);
    connect(static_cast<QPushButton*>(controles_.Controle(u"btOk"_s)), &QPushButton::clicked, this,
            &TFDigPeriodo::btOkClick);
    connect(static_cast<QPushButton*>(controles_.Controle(u"btCancelar"_s)), &QPushButton::clicked, this, [this] {
        resultado_ = {};
        reject();
    });
    // Only Enter triggers the check on leaving a field; leaving by Tab or mouse defers it to Ok.
    // The signal covers the whole application, so a null previous widget or one outside this
    // dialog is ignored.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* Antes, QWidget*) {
        if (UltimaTecla != VK_RETURN || !Antes || !isAncestorOf(Antes))
            return;
        const QString nome = controles_.NomeDe(Antes, this);
        if (kCamposPeriodo.contains(nome) && !valida(nome))
            controles_.Focar(nome);
    });
}

bool TFDigPeriodo::valida(const QString& Campo)
{
    if (!controles_.Habilitado(Campo))
        return true;
    const TFiltroPeriodo filtro(ConexaoPrincipal());
    QString texto = controles_.Texto(Campo);
    std::optional<QString> falha;
    if (Campo == u"DtIni"_s)
        falha = filtro.FValidaDataInicial(texto);
    else if (Campo == u"DtFim"_s) {
        // An initial date that fails its own check is blanked here, so the final date is not
        // compared with an invalid one and no message about the other field appears.
        QString inicio = controles_.Texto(u"DtIni"_s);
        if (filtro.FValidaDataInicial(inicio))
            inicio.clear();
        falha = filtro.FValidaDataFinal(texto, inicio);
    } else if (Campo == u"CodRequisitantes"_s)
        falha = filtro.FValidaRequisitante(texto);
    else if (Campo == u"CodSetor"_s)
        falha = filtro.FValidaSetor(texto);
    else if (Campo == u"CodComprador"_s)
        falha = filtro.FValidaComprador(texto);
    else if (Campo == u"CodVendedor"_s)
        falha = filtro.FValidaVendedor(texto);
    // Written back before the result is looked at, so the field shows the text as the check left
    // it, even on failure.
    controles_.DefinirTexto(Campo, texto);
    if (!falha)
        return true;
    if (Campo.startsWith(u"Dt"_s))
        TMessageUtil::MostrarAlerta(*falha, nullptr, u"Alerta"_s);
    else
        TMessageUtil::MostrarAlerta(*falha);
    controles_.Focar(Campo);
    return false;
}

void TFDigPeriodo::btOkClick()
{
    // Stops at the first failure; valida has already shown the message and focused the field.
    for (const QString& campo : kCamposPeriodo)
        if (!valida(campo))
            return;
    // Filled by position, so the order must match the members of resultado_.
    resultado_ = {controles_.Texto(u"DtIni"_s),      controles_.Texto(u"DtFim"_s),
                  controles_.Texto(u"CodRequisitantes"_s), controles_.Texto(u"CodSetor"_s),
                  controles_.Texto(u"CodComprador"_s),     controles_.Texto(u"Finalidade"_s),
                  controles_.Texto(u"Observacao"_s)};
    accept();
}

void TFDigPeriodo::limpa()
{
    for (const QString& c : kCamposPeriodo + QStringList{u"Finalidade"_s, u"Observacao"_s})
        controles_.DefinirTexto(c, {});
    controles_.Focar(u"DtIni"_s);
}

// Esc works in two steps: with anything filled in it only clears the form, and the next Esc closes
// it.
bool TFDigPeriodo::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    for (const QString& c : kCamposPeriodo + QStringList{u"Finalidade"_s, u"Observacao"_s}) {
        QString t = controles_.Texto(c);
        // Drops the mask's slashes: an untouched date "//" becomes "" and counts as empty, while
        // "01//" leaves "01" and makes Esc clear the form.
        t.remove(u'/');
        if (!t.trimmed().isEmpty()) {
            limpa();
            return false;
        }
    }
    resultado_ = {};
    reject();
    return false;
}
