/*
 * Builds and runs the cost dialog of the product register. One static table ties each invoice
 * figure to its edit, label and TCompprod property, and the loops that create, show and collect
 * the figures walk that table. Executa loads the figures through FormCreate before the modal run;
 * from then on a change in a figure's text copies them all into a scratch TCompprod and shows the
 * cost the business class computes from it. Ok hands the cost to the register, then stores it or
 * leaves the figures in the register's pending row, and can reprice the four levels.
 */
#include "model/produto/precos/screens/calc_cust.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "core/texto/conversao_texto.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/precos/calculo_custo_bo.h"
#include "model/produto/comum/screens/botao_tela.h"

#include <QCheckBox>
#include <algorithm>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPushButton>
#include <QVBoxLayout>

// One invoice figure: its edit, caption, decimals and COMPPROD column.
struct TFCalcCust::Figura {
    // Pointer to the form's member, so the constructor can fill it and the other loops can read it
    // without naming each edit.
    TNumEdit* TFCalcCust::*edit;
    const char* nome;
    const char* rotulo;
    int decimais;
    const char* coluna;  // the TCompprod property
};

const std::vector<TFCalcCust::Figura>& TFCalcCust::figuras()
{
    // The order here is the order of the rows on the screen. A new figure needs its member in the
    // form and a TCompprod property spelt exactly as in the last column.
    static const std::vector<Figura> f{
        {&TFCalcCust::PrecoNf, "PrecoNf", "Preço", 3, "Preconf"},
        {&TFCalcCust::DescontoPerc, "DescontoPerc", "Desconto %", 3, "Descontoperc"},
        {&TFCalcCust::DescontoVlr, "DescontoVlr", "Desconto Valor", 3, "Descontovlr"},
        {&TFCalcCust::AliqIPI, "AliqIPI", "IPI %", 2, "Aliqipi"},
        {&TFCalcCust::OutrasDespesas, "OutrasDespesas", "Outras Despesas", 3, "Outrasdespesas"},
        {&TFCalcCust::OutrasDespesasPerc, "OutrasDespesasPerc", "Outras Desp. %", 3, "Outrasdespesasperc"},
        {&TFCalcCust::FretePerc, "FretePerc", "Frete %", 3, "Freteperc"},
        {&TFCalcCust::FreteVlr, "FreteVlr", "Frete Valor", 3, "Fretevlr"},
        {&TFCalcCust::IcmsFretePerc, "IcmsFretePerc", "Icms Frete %", 3, "Icmsfreteperc"},
        {&TFCalcCust::Financeiro, "Financeiro", "Financeiro %", 3, "Financeiro"},
        {&TFCalcCust::DifIcms, "DifIcms", "% Diferença Icms", 2, "Dificms"},
    };
    return f;
}

namespace {

// Reads through the meta-object by property name, so a misspelt name compiles and shows only at
// run time.
QVariant lerColuna(const TCompprod& Linha, const char* Coluna)
{
    const QMetaObject& mo = TCompprod::staticMetaObject;
    return mo.property(mo.indexOfProperty(Coluna)).readOnGadget(&Linha);
}

void gravarColuna(TCompprod& Linha, const char* Coluna, const QVariant& Valor)
{
    const QMetaObject& mo = TCompprod::staticMetaObject;
    mo.property(mo.indexOfProperty(Coluna)).writeOnGadget(&Linha, Valor);
}


}  // namespace

TFCalcCust::TFCalcCust(ICadastroProdutoCusto* Cadastro, QWidget* Pai) : TFrmBasico(Pai), cadastro_(Cadastro)
{
    setObjectName(QStringLiteral("FCalcCust"));
    setWindowTitle(QStringLiteral("Calculo Preço de Custo"));
    // Executar frees it; a caller that made it frees it itself.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* grade = new QGridLayout;
    // Adds a row below the last one. An empty QGridLayout already counts one row, so the first
    // pair lands on row 1 and the next on row 2.
    auto linha = [&](const QString& Rotulo, QWidget* Controle) {
        const int l = grade->rowCount();
        grade->addWidget(new QLabel(Rotulo, this), l, 0);
        grade->addWidget(Controle, l, 1);
    };
    CodProd = new QLineEdit(this);
    CodProd->setObjectName(QStringLiteral("CodProd"));
    CodProd->setReadOnly(true);
    NomeProduto = new QLineEdit(this);
    NomeProduto->setObjectName(QStringLiteral("NomeProduto"));
    NomeProduto->setReadOnly(true);
    linha(QStringLiteral("Produto"), CodProd);
    linha(QString(), NomeProduto);
    for (const Figura& f : figuras()) {
        auto* e = new TNumEdit(this);
        e->setObjectName(QLatin1String(f.nome));
        e->SetDecimals(f.decimais);
        this->*(f.edit) = e;
        numeros_.push_back(e);
        linha(QString::fromUtf8(f.rotulo), e);
        // Runs on changes made by code too, so loading or clearing the figures also refreshes the
        // cost. NovoCusto is created further down and must exist before a figure's text changes.
        connect(e, &QLineEdit::textChanged, this, [this] { NovoCusto->SetValue(CalculaNovoCusto()); });
    }
    DifIcms->SetMaxValue(100);
    Condicoes = new QLineEdit(this);
    Condicoes->setObjectName(QStringLiteral("Condicoes"));
    Condicoes->setMaxLength(30);
    linha(QStringLiteral("Condições"), Condicoes);
    DataCustoCalc = new QLineEdit(this);
    DataCustoCalc->setObjectName(QStringLiteral("DataCustoCalc"));
    DataCustoCalc->setInputMask(QStringLiteral("99/99/9999;_"));
    DataCustoCalc->setReadOnly(true);
    linha(QStringLiteral("Data Último Custo"), DataCustoCalc);
    NovoCusto = new TNumEdit(this);
    NovoCusto->setObjectName(QStringLiteral("NovoCusto"));
    NovoCusto->SetDecimals(3);
    linha(QStringLiteral("Novo Custo"), NovoCusto);
    ChkAltPrecoVenda = new QCheckBox(QStringLiteral("Alterar preços de venda (Custo * (1 + LucroX / 100))"), this);
    ChkAltPrecoVenda->setObjectName(QStringLiteral("ChkAltPrecoVenda"));
    BtOk = BotaoTela(this, "BtOk", QStringLiteral("&Ok"));
    BtLimpar = BotaoTela(this, "BtLimpar", QStringLiteral("&Limpar"));
    BtSair = BotaoTela(this, "BtSair", QStringLiteral("&Sair"));
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BtOk);
    botoes->addWidget(BtLimpar);
    botoes->addWidget(BtSair);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grade);
    layout->addWidget(ChkAltPrecoVenda);
    layout->addLayout(botoes);

    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtLimpar, &QPushButton::clicked, this, [this] { BtLimparClick(); });
    connect(BtSair, &QPushButton::clicked, this, [this] { Fechar(); });
}

void TFCalcCust::Executar(ICadastroProdutoCusto* Cadastro, QWidget* Pai)
{
    // Lives on the stack and ends with this call, which is why closing must not delete it.
    TFCalcCust tela(Cadastro, Pai);
    tela.Executa();
}

void TFCalcCust::Executa()
{
    FormCreate();
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    dialogoModal::executar(*this);
}

// Puts a cost row on the screen; a missing date, or 30/12/1899, the zero day of a Delphi date,
// leaves the date edit blank.
void TFCalcCust::mostrar(const TCompprod& Linha)
{
    const QDateTime data = Linha.GetDatacustocalc();
    DataCustoCalc->setText(data.isValid() && data.date() != QDate(1899, 12, 30)
                               ? data.toString(QStringLiteral("dd/MM/yyyy"))
                               : QString());
    // Each changed text recalculates the cost from a half-loaded screen; the last change sees all
    // the figures, so the cost left standing is the full one.
    for (const Figura& f : figuras())
        (this->*(f.edit))->SetValue(lerColuna(Linha, f.coluna).toDouble());
    Condicoes->setText(Linha.GetCondicoes());
}

// Collects the figures and conditions only. The calculation date is left as it was, so callers
// that keep the row set it themselves.
void TFCalcCust::copiarPara(TCompprod& Linha) const
{
    for (const Figura& f : figuras())
        gravarColuna(Linha, f.coluna, (this->*(f.edit))->Value());
    Linha.SetCondicoes(Condicoes->text());
}

void TFCalcCust::FormCreate()
{
    const QString codigo = cadastro_->CodigoProduto();
    CodProd->setText(codigo);
    NomeProduto->setText(cadastro_->DescricaoProduto());
    // With a code the row of the logged branch is shown, and when there is none the edits stay as
    // built; without a code the register's pending figures come back.
    if (!codigo.trimmed().isEmpty()) {
        if (const auto linha =
                TCalculoCustoBO(TConexao::getInstancia()->GetConexao()).RetornaCusto(codigo, ValoresLogin().FilialLogada))
            mostrar(*linha);
    } else {
        mostrar(cadastro_->CustoPendente());
    }
    const bool editando = cadastro_->Editando();
    for (TNumEdit* e : numeros_)
        e->setEnabled(editando);
    // BtSair is left out on purpose of the mode: the dialog can be left while the register is only
    // being viewed.
    for (QWidget* w : {static_cast<QWidget*>(Condicoes), static_cast<QWidget*>(DataCustoCalc),
                       static_cast<QWidget*>(NovoCusto), static_cast<QWidget*>(ChkAltPrecoVenda),
                       static_cast<QWidget*>(CodProd), static_cast<QWidget*>(NomeProduto),
                       static_cast<QWidget*>(BtLimpar), static_cast<QWidget*>(BtOk)})
        w->setEnabled(editando);
}

double TFCalcCust::CalculaNovoCusto() const
{
    // A scratch row keeps the calculation away from the register's pending figures until Ok.
    TCompprod figuras;
    copiarPara(figuras);
    return TCalculoCustoBO::CalculaNovoCusto(figuras);
}

bool TFCalcCust::PodeAlterarPreco(int Nivel) const
{
    return TCalculoCustoBO(ConexaoPrincipal()).PodeAlterarPreco(ValoresLogin().UsuarioLogado, Nivel);
}

void TFCalcCust::gravar(const QString& CodProd, double Custo)
{
    TCompprod figuras;
    copiarPara(figuras);
    // The movement date of the login, at midnight, dates the cost, not the computer's clock.
    const QDateTime hoje = conversaoTexto::converterData(ValoresLogin().DataMovimento).startOfDay();
    if (!TCalculoCustoBO(TConexao::getInstancia()->GetConexao())
             .GravaCusto(CodProd, ValoresLogin().FilialLogada, Custo, figuras, hoje)) {
        // Nothing stored yet: the register keeps the figures.
        TCompprod& pendente = cadastro_->CustoPendente();
        // Copy first, then date: copiarPara does not carry the day of the calculation.
        copiarPara(pendente);
        pendente.SetDatacustocalc(hoje);
    }
}

void TFCalcCust::BtOkClick()
{
    // Taken from the edit and not calculated again, so a cost typed over the calculated one is the
    // one that counts.
    const double custo = NovoCusto->Value();
    cadastro_->DefinePrecoCusto(custo);
    const QString codigo = CodProd->text().trimmed();
    // Without a code there is no row to write to, so the figures wait in the register.
    if (codigo.isEmpty()) {
        TCompprod& pendente = cadastro_->CustoPendente();
        copiarPara(pendente);
        pendente.SetDatacustocalc(conversaoTexto::converterData(ValoresLogin().DataMovimento).startOfDay());
    } else {
        try {
            gravar(codigo, custo);
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(QStringLiteral("Ocorreu o seguinte erro:\r") + MensagemDe(e));
        }
    }
    if (ChkAltPrecoVenda->isChecked()) {
        for (int nivel = 1; nivel <= 4; ++nivel) {
            // A level without profit keeps its price and the permission is not even asked. A cost
            // of 12.5 with a profit of 40 gives 12.5 * 1.4 = 17.5.
            const double lucro = cadastro_->Lucro(nivel);
            if (lucro > 0 && PodeAlterarPreco(nivel))
                cadastro_->DefinePreco(nivel, FArredondaFormato(3, custo * (1 + lucro / 100)));
        }
    }
    Fechar();
}

// Zeroing the figures recalculates the cost through their change signal; product and date stay on
// the screen.
void TFCalcCust::BtLimparClick()
{
    for (TNumEdit* e : numeros_)
        e->SetValue(0);
    Condicoes->clear();
    // Outside editing the figures are disabled and could not take the focus.
    if (cadastro_->Editando())
        PrecoNf->setFocus();
}

bool TFCalcCust::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // The figures take digits and the decimal comma only (the keypad's
    // decimal key too); control keys pass.
    if (Evento->type() == QEvent::KeyPress
        && std::find(numeros_.begin(), numeros_.end(), Objeto) != numeros_.end()) {
        const auto* tecla = static_cast<QKeyEvent*>(Evento);
        const QString texto = tecla->text();
        // Keys without text, such as arrows, fail the size test, and Backspace gives a character
        // that is not printable, so both pass. A point from the main keyboard is swallowed, while
        // one from the keypad goes on to the edit.
        if (texto.size() == 1 && texto.at(0).isPrint() && !texto.at(0).isDigit() && texto != QLatin1String(",")
            && !(tecla->modifiers() & Qt::KeypadModifier))
            return true;
    }
    return TFrmBasico::eventFilter(Objeto, Evento);
}
