/*
 * Shows a customer's purchase summary, delays, protests and cheque totals in fields that are found
 * by object name. montar creates the fields, and the methods that fill them look them up with
 * findChild, so the names in the two tables and in the literals must match on both sides. A load
 * runs PCarregaHistorico first and btAtrasosClick second: the first also resets delay and cheque
 * fields that the second fills. Reads started by the user on the page are wrapped in
 * protegidoFicha, while Carregar lets exceptions pass to its caller.
 */
#include "finance/history/screens/pagina_ficha_historico.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/frm_basico.h"
#include "core/screens/radio_group.h"
#include "core/texto/formato_br.h"
#include "finance/history/resumo_historico.h"
#include "finance/history/screens/cliente_negativado_spc_serasa.h"
#include "params/parametros_bo.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// What the user starts on the page itself: a failing read is told in the
// standard error box, the fields keeping what they show.
void protegidoFicha(const std::function<void()>& Acao)
{
    // The wrapped actions run inside Qt slots, and Qt does not support an exception leaving a
    // slot, so it has to be caught here.
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

// The summary fields: caption, then date, code and value components.
struct TLinhaCompraFicha {
    // The caption is shown to the user; the other three strings are object names, used both to
    // create the edits and to find them again.
    const char16_t* Rotulo;
    const char16_t* Data;
    const char16_t* Pedido;
    const char16_t* Valor;
};
// PCarregaHistorico pairs these rows by index with the first, last and largest purchase, so the
// order here is part of the logic.
const TLinhaCompraFicha kLinhasCompraFicha[] = {
    {u"Primeira compra", u"Dt_PriCompra", u"PedidoPriCompra", u"ValorPriCompra"},
    {u"Última compra", u"Dt_UltCompra", u"PedidoUltCompra", u"ValorUltCompra"},
    {u"Maior compra", u"Dt_MaiorCompra", u"PedidoMaiorCompra", u"ValorMaiorCompra"},
};

// The cheque groups in their order: caption, count and value components.
struct TLinhaChequeFicha {
    const char16_t* Rotulo;
    const char16_t* Qtde;
    const char16_t* Valor;
};
// btAtrasosClick pairs these five rows by index with the groups returned by ResumoCheques. Moving
// a row would put figures under the wrong caption, and adding one means changing the loop limit
// there.
const TLinhaChequeFicha kLinhasChequeFicha[] = {
    {u"Devolvidos", u"EdQtdeChDevolvidos", u"EdVlrChDevolvidos"},
    {u"Em aberto", u"EdQtdeChEmAberto", u"EdVlrChEmAberto"},
    {u"Descontados não baixados", u"EdQtdeChNBaixados", u"EdVlrChNBaixados"},
    {u"Descontados já baixados", u"EdQtdeChJBaixados", u"EdVlrChJBaixados"},
    {u"Baixados não descontados", u"EdQtdeChBaixados", u"EdVlrChBaixados"},
};

QString quantidadeFicha(int Valor) { return QString::number(Valor); }
QString valorFicha(double Valor) { return formatoBR::numero(Valor, 2); }
// An invalid date becomes an empty text, so a purchase without a date leaves its field blank.
QString dataFicha(const QDateTime& Data) { return Data.isValid() ? formatoBR::data(Data.date()) : QString(); }

}  // namespace

TPaginaFichaHistorico::TPaginaFichaHistorico(TEstadoHistorico& Estado, QWidget* Pai)
    : estado_(Estado), pagina_(new QWidget(Pai))
{
    pagina_->setObjectName(Nome());
    montar();
}

TPaginaFichaHistorico::~TPaginaFichaHistorico() = default;

QString TPaginaFichaHistorico::Nome() const { return u"FichaHistorico"_s; }
QString TPaginaFichaHistorico::Titulo() const { return u"Histórico"_s; }

// The edit starts as a child of the page and may later move into a group or panel. findChild on
// pagina_ searches all levels, so the name still finds it after the move.
QLineEdit* TPaginaFichaHistorico::campo(const QString& Nome, bool SoLeitura)
{
    auto* e = new QLineEdit(pagina_);
    e->setObjectName(Nome);
    e->setReadOnly(SoLeitura);
    return e;
}

void TPaginaFichaHistorico::montar()
{
    auto* v = new QVBoxLayout(pagina_);
    auto* topo = new QHBoxLayout;
    v->addLayout(topo);

    auto* compras = new QGroupBox(pagina_);
    auto* gc = new QGridLayout(compras);
    int linha = 0;
    for (const TLinhaCompraFicha& l : kLinhasCompraFicha) {
        gc->addWidget(new QLabel(QString::fromUtf16(l.Rotulo), compras), linha, 0);
        gc->addWidget(campo(QString::fromUtf16(l.Data)), linha, 1);
        gc->addWidget(campo(QString::fromUtf16(l.Pedido)), linha, 2);
        QLineEdit* vl = campo(QString::fromUtf16(l.Valor));
        vl->setAlignment(Qt::AlignRight);
        gc->addWidget(vl, linha, 3);
        ++linha;
    }
    const QPair<const char16_t*, const char16_t*> totais[] = {{u"Total compra", u"TotalGeralCompras"},
                                                              {u"Total pedidos", u"TotalDePedidos"},
                                                              {u"Média pedidos:", u"MediaDeCompra"}};
    for (const auto& [rotulo, nome] : totais) {
        gc->addWidget(new QLabel(QString::fromUtf16(rotulo), compras), linha, 0);
        QLineEdit* e = campo(QString::fromUtf16(nome));
        e->setAlignment(Qt::AlignRight);
        gc->addWidget(e, linha++, 3);
    }
    lbMediaMensal_ = new QLabel(u"Média mensal:"_s, compras);
    lbMediaMensal_->setObjectName(u"lbMediaMensal"_s);
    gc->addWidget(lbMediaMensal_, linha, 0);
    // The one field created with SoLeitura false, so the user can type in it; the next load
    // overwrites what was typed.
    QLineEdit* media = campo(u"MediaMensal"_s, false);
    media->setAlignment(Qt::AlignRight);
    gc->addWidget(media, linha++, 3);
    rgpPedidoOrcamento_ = new TRadioGroup(u"Visualizar"_s, {u"Pedido"_s, u"Orçamento"_s}, 2, compras);
    rgpPedidoOrcamento_->setObjectName(u"rgpPedidoOrcamento"_s);
    // Index 0 shows orders and index 1 quotations; PCarregaHistorico tests for 1. The choice is
    // set before escolhaMudou is connected below, so it triggers no load.
    rgpPedidoOrcamento_->SetItemIndex(0);
    gc->addWidget(rgpPedidoOrcamento_, linha, 0, 1, 4);
    topo->addWidget(compras, 1);

    auto* direita = new QVBoxLayout;
    topo->addLayout(direita, 1);
    auto* barra = new QHBoxLayout;
    auto* btAtrasos = new QPushButton(u"Atualizar"_s, pagina_);
    btAtrasos->setObjectName(u"btAtrasos"_s);
    lblAguarde_ = new QLabel(pagina_);
    lblAguarde_->setObjectName(u"lblAguarde"_s);
    lblAguarde_->hide();
    barra->addWidget(btAtrasos);
    barra->addWidget(lblAguarde_);
    barra->addStretch();
    direita->addLayout(barra);

    pnlAtraso_ = new QWidget(pagina_);
    pnlAtraso_->setObjectName(u"pnlAtraso"_s);
    // Stays hidden until btAtrasosClick has finished its reads, so the empty fields are not shown
    // as if they were results.
    pnlAtraso_->hide();
    auto* ga = new QGridLayout(pnlAtraso_);
    ga->setContentsMargins(0, 0, 0, 0);
    // Moves an edit into the delay panel, so that it is hidden and shown together with it, and
    // returns it for direct use in addWidget.
    auto dentro = [this](QLineEdit* e) {
        e->setParent(pnlAtraso_);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    ga->addWidget(new QLabel(u"Média de Atraso"_s, pnlAtraso_), 0, 0);
    ga->addWidget(dentro(campo(u"MediaDeAtrasos"_s)), 0, 1);
    ga->addWidget(new QLabel(u"Maior Atraso"_s, pnlAtraso_), 1, 0);
    ga->addWidget(dentro(campo(u"MaiorAtraso"_s)), 1, 1);
    ga->addWidget(new QLabel(u"Documento"_s, pnlAtraso_), 1, 2);
    ga->addWidget(dentro(campo(u"DocMaiorAtraso"_s)), 1, 3);
    ga->addWidget(new QLabel(u"Qtde."_s, pnlAtraso_), 2, 1);
    ga->addWidget(new QLabel(u"Valor"_s, pnlAtraso_), 2, 3);
    ga->addWidget(new QLabel(u"Protesto"_s, pnlAtraso_), 3, 0);
    ga->addWidget(dentro(campo(u"EdProtestoQtde"_s)), 3, 1);
    ga->addWidget(dentro(campo(u"EdProtestoVlr"_s)), 3, 3);
    ga->addWidget(new QLabel(u"Cartório"_s, pnlAtraso_), 4, 0);
    ga->addWidget(dentro(campo(u"EdCartorioQtde"_s)), 4, 1);
    ga->addWidget(dentro(campo(u"EdCartorioVlr"_s)), 4, 3);
    auto* cheques = new QGroupBox(u"Cheques"_s, pnlAtraso_);
    auto* gq = new QGridLayout(cheques);
    int l = 0;
    for (const TLinhaChequeFicha& c : kLinhasChequeFicha) {
        gq->addWidget(new QLabel(QString::fromUtf16(c.Rotulo), cheques), l, 0);
        QLineEdit* q = dentro(campo(QString::fromUtf16(c.Qtde)));
        QLineEdit* vl = dentro(campo(QString::fromUtf16(c.Valor)));
        // dentro has just made both edits children of pnlAtraso_; they belong in the group box
        // whose layout takes them below.
        q->setParent(cheques);
        vl->setParent(cheques);
        gq->addWidget(q, l, 1);
        gq->addWidget(vl, l, 2);
        ++l;
    }
    ga->addWidget(cheques, 5, 0, 1, 4);
    direita->addWidget(pnlAtraso_);
    direita->addStretch();
    v->addStretch();

    puFichaHistorico_ = new QMenu(pagina_);
    puFichaHistorico_->setObjectName(u"puFichaHistorico"_s);
    QAction* geral = puFichaHistorico_->addAction(u"Usa Média de Compra Geral"_s);
    geral->setObjectName(u"UsaMediaCompraGeral"_s);
    QAction* tres = puFichaHistorico_->addAction(u"Usa Média de Compra dos Últimos 3 Meses"_s);
    tres->setObjectName(u"UsaMediaCompraUltimos3Meses"_s);
    // This policy makes the widget emit customContextMenuRequested. The point arrives in the
    // page's coordinates, while popup expects screen coordinates, hence mapToGlobal.
    pagina_->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(pagina_, &QWidget::customContextMenuRequested, puFichaHistorico_,
                     [this](const QPoint& Ponto) { puFichaHistorico_->popup(pagina_->mapToGlobal(Ponto)); });
    QObject::connect(geral, &QAction::triggered, pagina_,
                     [this] { protegidoFicha([this] { PUsaMediaTresMeses(false); }); });
    QObject::connect(tres, &QAction::triggered, pagina_,
                     [this] { protegidoFicha([this] { PUsaMediaTresMeses(true); }); });
    QObject::connect(btAtrasos, &QPushButton::clicked, pagina_,
                     [this] { protegidoFicha([this] { btAtrasosClick(); }); });
    QObject::connect(rgpPedidoOrcamento_, &TRadioGroup::escolhaMudou, pagina_, [this](int) {
        protegidoFicha([this] {
            // Both steps are needed although the delay figures do not depend on the choice:
            // PCarregaHistorico sets the largest delay and the cheque fields to zero, and
            // btAtrasosClick fills them again. If the first step throws, the second is skipped.
            PCarregaHistorico();
            btAtrasosClick();
        });
    });
}

void TPaginaFichaHistorico::Inicializa() { PLiberaNegativacao(); }

void TPaginaFichaHistorico::Carregar()
{
    if (!estado_.ComCliente())
        return;
    PCarregaHistorico();
    btAtrasosClick();
}

void TPaginaFichaHistorico::PLiberaNegativacao()
{
    // Deleting a null pointer does nothing, so this can run before a panel has been created. Qt
    // takes a deleted widget out of its parent and layout by itself.
    delete negativacao_.data();
}

void TPaginaFichaHistorico::PLimpaResumoCheques()
{
    for (const TLinhaChequeFicha& c : kLinhasChequeFicha) {
        // The result of findChild is used without a null test, here and in the other methods, so a
        // name that montar did not create would crash.
        pagina_->findChild<QLineEdit*>(QString::fromUtf16(c.Qtde))->setText(quantidadeFicha(0));
        pagina_->findChild<QLineEdit*>(QString::fromUtf16(c.Valor))->setText(valorFicha(0));
    }
}

// Leaves its fields blank, whereas PCarregaHistorico resets the amounts and counts to a formatted
// zero. It reads nothing from the database.
void TPaginaFichaHistorico::Limpar()
{
    for (const TLinhaCompraFicha& l : kLinhasCompraFicha)
        for (const char16_t* nome : {l.Data, l.Pedido, l.Valor})
            pagina_->findChild<QLineEdit*>(QString::fromUtf16(nome))->clear();
    for (const char16_t* nome : {u"TotalGeralCompras", u"TotalDePedidos", u"MediaDeCompra", u"MediaMensal",
                                 u"MaiorAtraso", u"DocMaiorAtraso", u"MediaDeAtrasos"})
        pagina_->findChild<QLineEdit*>(QString::fromUtf16(nome))->clear();
}

void TPaginaFichaHistorico::PCarregaHistorico()
{
    auto definir = [this](const QString& Nome, const QString& Texto) {
        pagina_->findChild<QLineEdit*>(Nome)->setText(Texto);
    };
    // Emptied first: a failing read leaves no previous customer's figures.
    for (const TLinhaCompraFicha& l : kLinhasCompraFicha) {
        definir(QString::fromUtf16(l.Data), QString());
        definir(QString::fromUtf16(l.Pedido), QString());
        definir(QString::fromUtf16(l.Valor), valorFicha(0));
    }
    definir(u"TotalGeralCompras"_s, valorFicha(0));
    definir(u"TotalDePedidos"_s, quantidadeFicha(0));
    definir(u"MediaDeCompra"_s, valorFicha(0));
    definir(u"MediaMensal"_s, valorFicha(0));
    definir(u"MaiorAtraso"_s, quantidadeFicha(0));
    definir(u"DocMaiorAtraso"_s, QString());
    // The cheque fields are reset here too, although btAtrasosClick fills them: should the load
    // stop before that step, they show zeros.
    PLimpaResumoCheques();

    const bool orcamento = rgpPedidoOrcamento_->ItemIndex() == 1;
    TResumoHistorico resumo(TFrmBasico::ConexaoPrincipal(), *TParametrosBO::getInstancia());
    const TResumoHistorico::TResumoCompras r = resumo.CarregaResumo(estado_.CodCliente, orcamento);
    // With no purchases the blanks and zeros written above remain, and the three purchase records
    // are not touched.
    if (r.Quantidade > 0) {
        // Same order as kLinhasCompraFicha: i = 1 takes r.Ultima and writes Dt_UltCompra,
        // PedidoUltCompra and ValorUltCompra.
        const TResumoHistorico::TCompraResumo* compras[] = {&r.Primeira, &r.Ultima, &r.Maior};
        for (int i = 0; i < 3; ++i) {
            definir(QString::fromUtf16(kLinhasCompraFicha[i].Data), dataFicha(compras[i]->Data));
            definir(QString::fromUtf16(kLinhasCompraFicha[i].Pedido), compras[i]->Codigo);
            definir(QString::fromUtf16(kLinhasCompraFicha[i].Valor), valorFicha(compras[i]->Valor));
        }
        definir(u"TotalGeralCompras"_s, valorFicha(r.Total));
        definir(u"TotalDePedidos"_s, quantidadeFicha(r.Quantidade));
        definir(u"MediaDeCompra"_s, valorFicha(r.Media));
    }
    // Outside the test on the count, so the monthly average is written even when there are no
    // purchases.
    definir(u"MediaMensal"_s, valorFicha(r.MediaMensal));
    // The caption says which average the figure is. It is changed only when orders are shown; for
    // quotations it keeps its last text.
    if (!orcamento)
        lbMediaMensal_->setText(r.MediaTresMeses ? u"Média (3 meses)"_s : u"Média Mensal"_s);

    // The panel is rebuilt at each load: the old one is deleted first, otherwise they would pile
    // up at the bottom of the page.
    PLiberaNegativacao();
    negativacao_ = new TClienteNegativadoSPCSerasa(pagina_);
    // The cast relies on montar having given the page a QVBoxLayout; another kind of layout there
    // would make it invalid.
    static_cast<QVBoxLayout*>(pagina_->layout())->addWidget(negativacao_);
    negativacao_->show();
    negativacao_->PCarregaNegativacao(estado_.CodCliente);
}

void TPaginaFichaHistorico::btAtrasosClick()
{
    lblAguarde_->setText(u"Aguarde..."_s);
    lblAguarde_->show();
    // The reads below block the event loop, so an ordinary update would be painted only after they
    // end. repaint draws the notice at once.
    lblAguarde_->repaint();
    // Hides the notice when the method ends, also when a read throws, so "Aguarde..." cannot stay
    // on the screen.
    struct Esconde {
        QLabel* l;
        ~Esconde() { l->hide(); }
    } esconde{lblAguarde_};
    auto definir = [this](const QString& Nome, const QString& Texto) {
        pagina_->findChild<QLineEdit*>(Nome)->setText(Texto);
    };
    TResumoHistorico resumo(TFrmBasico::ConexaoPrincipal(), *TParametrosBO::getInstancia());
    const TResumoHistorico::TResumoAtrasos a = resumo.AnalisaAtrasos(estado_.CodCliente);
    // The average delay is shown without decimals, unlike the money fields, which have two.
    definir(u"MediaDeAtrasos"_s, formatoBR::numero(a.MediaDeAtrasos, 0));
    definir(u"MaiorAtraso"_s, quantidadeFicha(a.MaiorAtraso));
    definir(u"DocMaiorAtraso"_s, a.DocMaiorAtraso);
    definir(u"EdProtestoQtde"_s, quantidadeFicha(a.ProtestoQtde));
    definir(u"EdProtestoVlr"_s, valorFicha(a.ProtestoVlr));
    definir(u"EdCartorioQtde"_s, quantidadeFicha(a.CartorioQtde));
    definir(u"EdCartorioVlr"_s, valorFicha(a.CartorioVlr));

    // Reset before the second read, so that if it fails the cheque fields show zeros and not
    // figures from an earlier load.
    PLimpaResumoCheques();
    const TResumoHistorico::TResumoCheques cheques = resumo.ResumoCheques(estado_.CodCliente);
    // The limit is the number of rows in kLinhasChequeFicha. For example, g = 1 writes the second
    // group to EdQtdeChEmAberto and EdVlrChEmAberto.
    for (int g = 0; g < 5; ++g) {
        definir(QString::fromUtf16(kLinhasChequeFicha[g].Qtde), quantidadeFicha(cheques[g].Quantidade));
        definir(QString::fromUtf16(kLinhasChequeFicha[g].Valor), valorFicha(cheques[g].Valor));
    }
    // Reached only when both reads succeeded; after a failed first load the panel remains hidden.
    pnlAtraso_->show();
}

void TPaginaFichaHistorico::PUsaMediaTresMeses(bool TresMeses)
{
    // Saved before the reload, because PCarregaHistorico hands this same parameters instance to
    // the summary. In the reverse order the page would still show the average of the previous
    // setting.
    TParametrosBO::getInstancia()->GravaHistMedia3Meses(TresMeses);
    PCarregaHistorico();
    btAtrasosClick();
}

TClienteNegativadoSPCSerasa* TPaginaFichaHistorico::Negativacao() const
{
    // The panel is replaced at each PCarregaHistorico and deleted by Inicializa, so callers should
    // ask again after a load and not keep the pointer.
    return negativacao_;
}
