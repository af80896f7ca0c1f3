#include "finance/history/screens/lista_cred.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/cadastro_classico.h"
#include "core/screens/radio_group.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "core/texto/preenchimento.h"
#include "core/validacoes/validacoes.h"
#include "finance/history/consultas_lista_creditos.h"
#include "finance/history/lista_creditos.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "printing/print_fast.h"
#include "printing/screens/tela_imp.h"
#include "shell/pesquisa/pesquisa_cliente.h"
#include "shell/pesquisa/screens/pesq_cliente.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace listaCredTelaDetalhe {

QLineEdit* campo(QWidget* Pai, const QString& Nome, int Tamanho, int Largura)
{
    auto* e = new QLineEdit(Pai);
    e->setObjectName(Nome);
    e->setMaxLength(Tamanho);
    e->setFixedWidth(Largura);
    return e;
}

QComboBox* lista(QWidget* Pai, const QString& Nome)
{
    auto* c = new QComboBox(Pai);
    c->setObjectName(Nome);
    c->setMinimumWidth(260);
    return c;
}

// The typed text of a masked date; empty when only the mask is left.
bool dataVazia(const QLineEdit* Campo)
{
    return QString(Campo->text()).remove(u'/').trimmed().isEmpty();
}

bool protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
        return true;
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        TMessageUtil::MostrarErro(MensagemDe(e));
        return false;
    }
}

}  // namespace listaCredTelaDetalhe

using namespace listaCredTelaDetalhe;

TFListaCred::TFListaCred(QWidget* Pai) : TFrmChildBasico(Pai)
{
    setObjectName(u"FListaCred"_s);
    setWindowTitle(u"Listagem de Créditos"_s);
    consultas_ = std::make_unique<TConsultasListaCreditos>(ConexaoPrincipal());
    montarTela();
    ligarEventos();
    protegido([this] {
        for (const auto& [codigo, nome] : consultas_->Filiais())
            for (QComboBox* l : {MostraEmpresa1, MostraEmpresa2})
                l->addItem(nome, codigo);
        MostraEmpresa1->setCurrentIndex(-1);
        MostraEmpresa2->setCurrentIndex(-1);
        const auto paracad = TParametrosBO::getInstancia()->RetornaParacad();
        const bool abrir = paracad && paracad->GetAbrircombofiliais() == u"S"_s;
        MostraEmpresa1->setEnabled(abrir);
        MostraEmpresa2->setEnabled(abrir);
    });
}

TFListaCred::~TFListaCred() = default;

void TFListaCred::montarTela()
{
    auto* geral = new QVBoxLayout(this);
    auto* grade = new QGridLayout;
    geral->addLayout(grade);

    CodEmpresa1 = campo(this, u"CodEmpresa1"_s, 2, 40);
    CodEmpresa2 = campo(this, u"CodEmpresa2"_s, 2, 40);
    MostraEmpresa1 = lista(this, u"MostraEmpresa1"_s);
    MostraEmpresa2 = lista(this, u"MostraEmpresa2"_s);
    CodCliente = campo(this, u"CodCliente"_s, 8, 90);
    MostraCliente = new QLineEdit(this);
    MostraCliente->setObjectName(u"MostraCliente"_s);
    MostraCliente->setReadOnly(true);
    MostraCliente->setFocusPolicy(Qt::NoFocus);
    DataIni = campo(this, u"DataIni"_s, 10, 90);
    DataFim = campo(this, u"DataFim"_s, 10, 90);
    for (QLineEdit* e : {CodEmpresa1, CodEmpresa2, CodCliente})
        cadastroClassico::Maiusculas(e);
    for (QLineEdit* e : {DataIni, DataFim})
        e->setInputMask(u"99/99/9999;_"_s);

    grade->addWidget(new QLabel(u"Filial"_s, this), 0, 0);
    grade->addWidget(CodEmpresa1, 0, 1);
    grade->addWidget(MostraEmpresa1, 0, 2);
    grade->addWidget(new QLabel(u"a"_s, this), 1, 0);
    grade->addWidget(CodEmpresa2, 1, 1);
    grade->addWidget(MostraEmpresa2, 1, 2);
    grade->addWidget(new QLabel(u"Cliente"_s, this), 2, 0);
    grade->addWidget(CodCliente, 2, 1);
    grade->addWidget(MostraCliente, 2, 2);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(DataIni);
    periodo->addWidget(new QLabel(u"a"_s, this));
    periodo->addWidget(DataFim);
    periodo->addStretch();
    grade->addWidget(new QLabel(u"Período"_s, this), 3, 0);
    grade->addLayout(periodo, 3, 1, 1, 2);

    rgOrdem = new TRadioGroup(u"Ordem"_s,
                              {u"Código do Cliente"_s, u"Nome do Cliente"_s, u"Data Movimento"_s, u"Documento"_s}, 2,
                              this);
    rgOrdem->setObjectName(u"rgOrdem"_s);
    grpLiquidados =
        new TRadioGroup(u"Situação"_s, {u"Somente Liquidados"_s, u"Não Liquidados"_s, u"Ambos"_s}, 1, this);
    grpLiquidados->setObjectName(u"grpLiquidados"_s);
    auto* grupos = new QHBoxLayout;
    grupos->addWidget(rgOrdem, 2);
    grupos->addWidget(grpLiquidados, 1);
    geral->addLayout(grupos);

    chkItensCred = new QCheckBox(u"Listar ítens dos Créditos"_s, this);
    chkItensCred->setObjectName(u"chkItensCred"_s);
    chkSintetico = new QCheckBox(u"Sintético"_s, this);
    chkSintetico->setObjectName(u"chkSintetico"_s);
    auto* caixas = new QHBoxLayout;
    caixas->addWidget(chkItensCred);
    caixas->addWidget(chkSintetico);
    caixas->addStretch();
    geral->addLayout(caixas);

    Barra = new QProgressBar(this);
    Barra->setObjectName(u"Barra"_s);
    Barra->hide();
    geral->addWidget(Barra);

    auto* botoes = new QHBoxLayout;
    const auto botao = [this, botoes](const QString& Nome, const QString& Texto) {
        auto* b = new QPushButton(Texto, this);
        b->setObjectName(Nome);
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    BtImp = botao(u"BtImp"_s, u"&Imprimir"_s);
    BtNovoRel = botao(u"BtNovoRel"_s, u"&Limpar"_s);
    BtSair = botao(u"BtSair"_s, u"&Sair"_s);
    geral->addLayout(botoes);

    // Tab order: the fields top to bottom, then the options and buttons.
    QWidget* ordem[] = {CodEmpresa1, MostraEmpresa1, CodEmpresa2, MostraEmpresa2, CodCliente, DataIni, DataFim,
                        rgOrdem,     grpLiquidados,  chkItensCred, chkSintetico, BtImp,     BtNovoRel, BtSair};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    rgOrdem->SetItemIndex(3);
    grpLiquidados->SetItemIndex(2);
}

void TFListaCred::ligarEventos()
{
    connect(BtImp, &QPushButton::clicked, this, [this] { protegido([this] { BtImpClick(); }); });
    connect(BtNovoRel, &QPushButton::clicked, this, [this] { protegido([this] { BtNovoRelClick(); }); });
    connect(BtSair, &QPushButton::clicked, this, [this] { BtSairClick(); });
    connect(chkItensCred, &QCheckBox::toggled, this, [this] { chkItensCredClick(); });
    connect(chkSintetico, &QCheckBox::toggled, this, [this] { chkSinteticoClick(); });
    // Each branch code and its list name the same branch.
    const std::pair<QLineEdit*, QComboBox*> pares[] = {{CodEmpresa1, MostraEmpresa1}, {CodEmpresa2, MostraEmpresa2}};
    for (const auto& [codigo, lista] : pares) {
        connect(codigo, &QLineEdit::textChanged, lista, [lista](const QString& T) {
            const int i = lista->findData(T.trimmed());
            if (i >= 0 || T.trimmed().isEmpty())
                lista->setCurrentIndex(i);
        });
        connect(lista, &QComboBox::activated, this, [this, codigo, lista](int I) {
            codigo->setText(lista->itemData(I).toString());
            // Closed with the mouse or a key other than Enter and Esc.
            if (UltimaTecla != VK_RETURN && UltimaTecla != VK_ESCAPE)
                FocaProximo(true);
        });
    }
    connect(CodCliente, &QLineEdit::textChanged, this, [this](const QString& T) {
        if (T.trimmed().isEmpty())
            MostraCliente->clear();
    });
}

void TFListaCred::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    if (mostrada_)
        return;
    mostrada_ = true;
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    (CodEmpresa1->isVisible() ? CodEmpresa1 : CodCliente)->setFocus();
}

// ---------------------------------------------------------------- checks

bool TFListaCred::recusarEmpresa(QLineEdit* Campo, QComboBox* Lista, const QString& Aviso)
{
    Campo->clear();
    Lista->setCurrentIndex(-1);
    TMessageUtil::MostrarAlerta(Aviso, Campo);
    Campo->setFocus();
    return false;
}

bool TFListaCred::CodEmpresa1Exit2()
{
    QString codigo = CodEmpresa1->text();
    const QString aviso = listaCreditos::ChecaEmpresa1(*consultas_, codigo, CodEmpresa2->text());
    if (!aviso.isEmpty())
        return recusarEmpresa(CodEmpresa1, MostraEmpresa1, aviso);
    CodEmpresa1->setText(codigo.trimmed());
    return true;
}

bool TFListaCred::CodEmpresa2Exit2()
{
    QString codigo = CodEmpresa2->text();
    const QString aviso = listaCreditos::ChecaEmpresa2(*consultas_, codigo, CodEmpresa1->text());
    if (!aviso.isEmpty())
        return recusarEmpresa(CodEmpresa2, MostraEmpresa2, aviso);
    CodEmpresa2->setText(codigo.trimmed());
    return true;
}

bool TFListaCred::CodClienteExit2(bool PorEnter)
{
    const QString codigo = CodCliente->text().trimmed();
    if (codigo.isEmpty()) {
        MostraCliente->clear();
        if (!PorEnter)
            return true;
        ResultadoPesqCliente() = TResultadoPesqCliente();
        if (!TFPesqCliente::Instancia())
            TFPesqCliente::Pesquisar(this);
        const TResultadoPesqCliente& r = ResultadoPesqCliente();
        if (r.CodClientePesq.isEmpty()) {
            CodCliente->setFocus();
            return false;
        }
        CodCliente->setText(r.CodClientePesq);
        MostraCliente->setText(r.NomeClientePesq);
        return true;
    }
    CodCliente->setText(FStrZero(codigo, 8));
    const std::optional<QString> nome = consultas_->NomeCliente(CodCliente->text());
    if (!nome) {
        MostraCliente->clear();
        TMessageUtil::MostrarAlerta(u"Cliente não cadastrado !"_s, CodCliente);
        CodCliente->setFocus();
        return false;
    }
    MostraCliente->setText(*nome);
    return true;
}

bool TFListaCred::validarData(bool Inicial)
{
    QLineEdit* campo = Inicial ? DataIni : DataFim;
    if (dataVazia(campo)) {
        campo->setText(QLatin1String(Inicial ? listaCreditos::kDataInicialVazia : listaCreditos::kDataFinalVazia));
        return true;
    }
    QString ini = DataIni->text(), fim = DataFim->text();
    const bool ok = FValidaPeriodo(ini, fim, true, true, u"Data Inicial"_s, u"Data Final"_s,
                                   Inicial ? u"Ini"_s : u"Fim"_s, DataIni, DataFim);
    DataIni->setText(ini);
    DataFim->setText(fim);
    return ok;
}

bool TFListaCred::DataIniExit2() { return validarData(true); }

bool TFListaCred::DataFimExit2() { return validarData(false); }

bool TFListaCred::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    bool aceito = true;
    bool verificado = true;
    if (foco == CodEmpresa1)
        verificado = protegido([&] { aceito = CodEmpresa1Exit2(); });
    else if (foco == CodEmpresa2)
        verificado = protegido([&] { aceito = CodEmpresa2Exit2(); });
    else if (foco == CodCliente)
        verificado = protegido([&] { aceito = CodClienteExit2(true); });
    else if (foco == DataIni)
        verificado = protegido([&] { aceito = DataIniExit2(); });
    else if (foco == DataFim)
        verificado = protegido([&] { aceito = DataFimExit2(); });
    if (!verificado || !aceito) {
        Tecla = 0;
        return true;
    }
    const bool seguir = TFrmChildBasico::TeclaEnter(Tecla);
    // A branch list entered with Enter while its code is empty drops down.
    QWidget* agora = focusWidget();
    if (agora == MostraEmpresa1 && CodEmpresa1->text().trimmed().isEmpty() && MostraEmpresa1->isEnabled())
        MostraEmpresa1->showPopup();
    else if (agora == MostraEmpresa2 && CodEmpresa2->text().trimmed().isEmpty() && MostraEmpresa2->isEnabled())
        MostraEmpresa2->showPopup();
    return seguir;
}

bool TFListaCred::TeclaEsc(int& Tecla)
{
    if (ListaAberta())
        return true;
    bool preenchido = false;
    for (QLineEdit* e : {CodEmpresa1, CodEmpresa2, CodCliente, MostraCliente})
        preenchido = preenchido || !e->text().trimmed().isEmpty();
    preenchido = preenchido || !dataVazia(DataIni) || !dataVazia(DataFim);
    if (preenchido) {
        Tecla = 0;
        protegido([this] { BtNovoRelClick(); });
        return true;
    }
    return TFrmChildBasico::TeclaEsc(Tecla);
}

// ---------------------------------------------------------------- options

void TFListaCred::chkItensCredClick()
{
    if (chkItensCred->isChecked())
        chkSintetico->setChecked(false);
}

void TFListaCred::chkSinteticoClick()
{
    if (chkSintetico->isChecked()) {
        chkItensCred->setChecked(false);
        rgOrdem->SetItemIndex(0);
        rgOrdem->setEnabled(false);
    } else {
        rgOrdem->setEnabled(true);
        rgOrdem->SetItemIndex(3);
    }
}

void TFListaCred::BtNovoRelClick()
{
    for (QLineEdit* e : {CodEmpresa1, CodEmpresa2, CodCliente, MostraCliente, DataIni, DataFim})
        e->clear();
    MostraEmpresa1->setCurrentIndex(-1);
    MostraEmpresa2->setCurrentIndex(-1);
    grpLiquidados->SetItemIndex(2);
    chkItensCred->setChecked(false);
    chkSintetico->setChecked(false);
    rgOrdem->setEnabled(true);
    rgOrdem->SetItemIndex(3);
    CodEmpresa1->setFocus();
}

void TFListaCred::BtSairClick()
{
    Fechar();
}

// ---------------------------------------------------------------- print

void TFListaCred::BtImpClick()
{
    if (!CodEmpresa1Exit2() || !CodEmpresa2Exit2() || !CodClienteExit2(false) || !DataIniExit2() || !DataFimExit2())
        return;
    try {
        imprimir();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        Barra->hide();
        BtNovoRelClick();
        throw;
    }
    BtNovoRelClick();
}

void TFListaCred::imprimir()
{
    const QList<QPair<QString, QString>> filiais = consultas_->Filiais();
    if (CodEmpresa1->text().trimmed().isEmpty() && !filiais.isEmpty())
        CodEmpresa1->setText(filiais.first().first);
    if (CodEmpresa2->text().trimmed().isEmpty() && !filiais.isEmpty())
        CodEmpresa2->setText(filiais.last().first);

    TFiltroCreditos f;
    f.CodEmpresa1 = CodEmpresa1->text().trimmed();
    f.CodEmpresa2 = CodEmpresa2->text().trimmed();
    f.CodCliente = CodCliente->text().trimmed();
    f.DataIni = QDate::fromString(DataIni->text(), u"dd/MM/yyyy"_s);
    f.DataFim = QDate::fromString(DataFim->text(), u"dd/MM/yyyy"_s);
    f.Ordem = static_cast<TOrdemCredito>(qBound(0, rgOrdem->ItemIndex(), 3));
    f.Situacao = static_cast<TSituacaoCredito>(qBound(0, grpLiquidados->ItemIndex(), 2));
    TListaCreditos lista(ConexaoPrincipal(), f, chkItensCred->isChecked(), chkSintetico->isChecked());
    lista.NomeFilial = ValoresLogin().NomeFilial;
    lista.TituloSistema = ValoresSistema().TituloSistema;
    if (!lista.MontaSQLCreditos()) {
        TMessageUtil::MostrarInformacao(u"Não existem dados para este relatório!"_s);
        return;
    }
    TTelaImp* tela = TTelaImp::TelaImp();
    tela->OpcaoMenu = objectName();
    const QString destino = tela->Executar();
    if (destino == u"C"_s)
        return;
    TPrintFast motor;
    motor.Preview = destino == u"V"_s;
    lista.Progresso = [this](int Posicao, int Maximo) {
        Barra->setRange(0, Maximo);
        Barra->setValue(Posicao);
        Barra->show();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    lista.FimProgresso = [this] { Barra->hide(); };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (lista.ConfiguraImpressao(motor))
        lista.PImprime(motor);
    QApplication::restoreOverrideCursor();
    chkItensCred->setChecked(false);
    chkSintetico->setChecked(false);
}
