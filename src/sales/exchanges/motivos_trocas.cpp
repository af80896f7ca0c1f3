/*
 * Runs a screen that includes, alters, deletes, consults, searches and prints exchange reasons,
 * driving the controls by name through the view and the records through a DAO. A mode button
 * stores a letter in modo_. If no reason is shown yet, the code field opens and leaving it loads
 * the reason and resumes that mode; otherwise the mode acts at once. The search grid and the
 * printed list both draw on lista_, and a row chosen in the grid becomes a consultation. Saving,
 * deleting, printing and cancelling end in reset(), which drops the mode, the shown reason and the
 * list.
 */
#include "sales/exchanges/motivos_trocas.h"

#include "core/db/sql_connection.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/relogio.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "model/pedidos/falha_dao.h"
#include "printing/impressao_desenhada.h"
#include "sales/exchanges/troca_motivos_dao.h"
#include "sales/exchanges/motivos_trocas_visao.h"

#include <QFont>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The six operation buttons with their mode letters and status texts.
struct TOperacaoMotivo {
    // Name the view knows the button by; FormKeyDown and edtCodigoExit pass the same names to
    // btnIncluirClick, which looks them up here.
    const char16_t* Botao;
    // Letter kept in modo_ and compared literally throughout the engine, so changing one here
    // means changing those comparisons too.
    const char16_t* Modo;
    const char16_t* Status;
};
constexpr TOperacaoMotivo motivosOperacoes[] = {
    {u"btnIncluir", u"I", u"Inclusão"},  {u"btnAlterar", u"A", u"Alteração"},
    {u"btnExcluir", u"E", u"Exclusão"},  {u"btnConsultar", u"C", u"Consulta"},
    {u"btnListar", u"L", u"Imprimir"},   {u"btnPesquisar", u"P", u"Pesquisa"},
};

// One text of the list's page, in millimetres from the page's corner.
struct TTextoListaMotivos {
    QRectF Area;
    QString Texto;
    // Horizontal part only; motivosDesenhar adds the vertical centring to every text.
    Qt::Alignment Alinhamento = Qt::AlignLeft;
};
using TPaginaListaMotivos = QList<TTextoListaMotivos>;

// Row height and the top and bottom of the rows' area, in millimetres. They give (280 - 40) / 5 =
// 48 rows a page, and the last row ends at 280, inside the frame's lower edge at 287.
constexpr double motivosLinhaAltura = 5;
constexpr double motivosPrimeiraLinha = 40;
constexpr double motivosUltimaLinha = 280;

// Lays the reasons out in the order given and does no drawing, so the printed pages and TextoLista
// share one layout. An empty list gives no pages at all, not a page with headings alone.
QList<TPaginaListaMotivos> motivosPaginas(const QList<QPair<int, QString>>& Lista)
{
    QList<TPaginaListaMotivos> paginas;
    if (Lista.isEmpty())
        return paginas;
    const int porPagina = int((motivosUltimaLinha - motivosPrimeiraLinha) / motivosLinhaAltura);
    // Rounds up, so that a partly filled last page counts: 100 reasons give (100 + 47) / 48 = 3
    // pages, while exactly 48 give 95 / 48 = 1.
    const int total = int((Lista.size() + porPagina - 1) / porPagina);
    // Read once before the loop, so that all pages of one list carry the same time.
    const QString dataHora = relogio::agora().toString(u"dd/MM/yyyy hh:mm:ss"_s);
    const QString filial = sessaoAtual::codigoFilial() + u" - "_s + sessaoAtual::nomeFilial();
    const QString pontilhado(150, QLatin1Char('.'));
    for (int p = 0; p < total; ++p) {
        TPaginaListaMotivos pagina{
            {QRectF(12, 12, 60, 5), dataHora},
            {QRectF(12, 12, 186, 5), u"RELATÓRIO DE MOTIVOS DE TROCA"_s, Qt::AlignHCenter},
            {QRectF(138, 12, 60, 5), u"Página: %1/%2"_s.arg(p + 1).arg(total), Qt::AlignRight},
            {QRectF(12, 18, 120, 5), u"Sistema de Faturamento: "_s + ValoresLogin().Versao},
            {QRectF(138, 18, 60, 5), sessaoAtual::nomeUsuario(), Qt::AlignRight},
            {QRectF(12, 24, 186, 5), u"Empresa: "_s + filial},
            {QRectF(12, 29, 186, 3), pontilhado},
            {QRectF(12, 32, 25, 5), u"CÓDIGO"_s},
            {QRectF(40, 32, 150, 5), u"DESCRIÇÃO"_s},
            {QRectF(12, 36, 186, 3), pontilhado},
        };
        // The upper bound stops at the end of the list on the last page: with 100 reasons, page
        // index 2 takes rows 96 to 99, not 96 to 143.
        for (int i = p * porPagina; i < std::min<int>(int(Lista.size()), (p + 1) * porPagina); ++i) {
            // The row's position restarts on each page: row 97 is the second of page index 2, so y
            // = 40 + 1 * 5 = 45.
            const double y = motivosPrimeiraLinha + (i - p * porPagina) * motivosLinhaAltura;
            pagina.append({QRectF(12, y, 25, motivosLinhaAltura), QString::number(Lista[i].first)});
            pagina.append({QRectF(40, y, 150, motivosLinhaAltura), Lista[i].second});
        }
        paginas.append(pagina);
    }
    return paginas;
}

// A4 pages with a frame 10 mm inside the edges.
int motivosDesenhar(QPagedPaintDevice& Dispositivo, const QList<TPaginaListaMotivos>& Paginas)
{
    // The size has to be set before the painter starts on the device, or the first page would not
    // take it.
    Dispositivo.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&Dispositivo);
    // Device units per millimetre: at 300 dpi, 300 / 25.4 is about 11.8. The horizontal resolution
    // serves both axes. The font is not scaled by it, since its size is in points.
    const double escala = Dispositivo.logicalDpiX() / 25.4;
    QFont fonte(u"Helvetica"_s);
    fonte.setPointSizeF(8);
    p.setFont(fonte);
    for (int i = 0; i < Paginas.size(); ++i) {
        // The painter already starts on a first page; asking for a new one there would leave a
        // blank sheet in front.
        if (i > 0)
            Dispositivo.newPage();
        p.drawRect(QRectF(10 * escala, 10 * escala, 190 * escala, 277 * escala));
        for (const TTextoListaMotivos& t : Paginas[i])
            p.drawText(QRectF(t.Area.x() * escala, t.Area.y() * escala, t.Area.width() * escala,
                              t.Area.height() * escala),
                       int(t.Alinhamento | Qt::AlignVCenter), t.Texto);
    }
    return int(Paginas.size());
}

}  // namespace

// The DAO gets the same connection that btnOkClick and excluir open their transactions on, so its
// writes fall inside them.
TMotorMotivosTrocas::TMotorMotivosTrocas(IVisaoMotivosTrocas& Visao, TSQLConnection* Conexao)
    : v_(Visao), conexao_(Conexao), dao_(std::make_unique<TTroca_motivosDao>(Conexao))
{
}

// Defined here, where the DAO's type is complete, as unique_ptr needs in order to delete it.
TMotorMotivosTrocas::~TMotorMotivosTrocas() = default;

void TMotorMotivosTrocas::FormCreate()
{
    reset();
}

void TMotorMotivosTrocas::FormShow()
{
    TThreadDataAnalyticsRest::RegistrarRotina(QString::fromLatin1(kTitulo));
}

// Back to the resting state with no mode. It clears lista_ but leaves impressos_, which TextoLista
// still reads after a print.
void TMotorMotivosTrocas::reset()
{
    modo_.clear();
    v_.DefinirTexto(u"edtCodigo"_s, {});
    v_.DefinirTexto(u"edtDescricao"_s, {});
    // With this false, the next alter, delete or consult button asks for a code first instead of
    // acting on a reason already loaded.
    mostrado_ = false;
    motivo_ = TTroca_motivos();
    lista_.clear();
    mostrarGrade(false);
    v_.Habilitar(u"edtCodigo"_s, false);
    v_.Habilitar(u"edtDescricao"_s, false);
    aplicarAcesso();
    // aplicarAcesso does not touch these two, so they are turned off here; they come back only
    // within a mode.
    v_.Habilitar(u"btnOk"_s, false);
    v_.Habilitar(u"btnCancelar"_s, false);
    v_.DefinirStatus({});
}

// Reads the access level again at each reset and keeps it in nivel_ for botoesDeConsulta. Level
// "1" can neither include nor alter, and only "3" can delete; a level "2" would therefore include
// and alter but not delete.
void TMotorMotivosTrocas::aplicarAcesso()
{
    nivel_ = FNivelAcessoNomeForm(QString::fromLatin1(kNomeForm));
    // Everything is enabled first because desabilitarBotoes may have turned all six off; the lines
    // below then take back what the level denies.
    for (const TOperacaoMotivo& o : motivosOperacoes)
        v_.Habilitar(QString::fromUtf16(o.Botao), true);
    v_.Habilitar(u"btnSair"_s, true);
    v_.Habilitar(u"btnIncluir"_s, nivel_ != u"1"_s);
    v_.Habilitar(u"btnAlterar"_s, nivel_ != u"1"_s);
    v_.Habilitar(u"btnExcluir"_s, nivel_ == u"3"_s);
}

// Leaves btnSair alone, so the screen can still be closed in the middle of a mode.
void TMotorMotivosTrocas::desabilitarBotoes()
{
    for (const TOperacaoMotivo& o : motivosOperacoes)
        v_.Habilitar(QString::fromUtf16(o.Botao), false);
    v_.Habilitar(u"btnOk"_s, false);
    v_.Habilitar(u"btnCancelar"_s, false);
}

// The buttons of a reason consulted: cancel, print, and alter or delete as
// the access level lets.
void TMotorMotivosTrocas::botoesDeConsulta()
{
    // Only enables or restricts the buttons named here. The other ones stay off because
    // desabilitarBotoes has run earlier on each path that leads here.
    v_.Habilitar(u"btnCancelar"_s, true);
    v_.Habilitar(u"btnListar"_s, true);
    v_.Habilitar(u"btnAlterar"_s, nivel_ != u"1"_s);
    v_.Habilitar(u"btnExcluir"_s, nivel_ == u"3"_s);
}

// The grid and its back button appear and go together. The grid's visibility is also a state:
// sorting, choosing a row and the key handling all test it.
void TMotorMotivosTrocas::mostrarGrade(bool Sim)
{
    v_.Mostrar(u"grdMotivos"_s, Sim);
    v_.Mostrar(u"btnVoltar"_s, Sim);
}

// Serves all six mode buttons, told apart by the name passed in; an unknown name changes nothing.
void TMotorMotivosTrocas::btnIncluirClick(const QString& Botao)
{
    const auto o = std::find_if(std::begin(motivosOperacoes), std::end(motivosOperacoes),
                                [&](const TOperacaoMotivo& x) { return Botao == QString::fromUtf16(x.Botao); });
    if (o == std::end(motivosOperacoes))
        return;
    modo_ = QString::fromUtf16(o->Modo);
    v_.DefinirStatus(QString::fromUtf16(o->Status));
    // This also turns off btnOk and btnCancelar, so each mode below enables again the ones it
    // needs.
    desabilitarBotoes();
    if (modo_ == u"L"_s) {
        // Printing needs no reason and no confirmation, so the screen returns to rest at once,
        // even when there was nothing to print.
        imprimirLista();
        reset();
        return;
    }
    if (modo_ == u"I"_s) {
        v_.Habilitar(u"btnOk"_s, true);
        v_.Habilitar(u"btnCancelar"_s, true);
        // The code is not typed on inclusion; btnOkClick shows it once the record is saved.
        v_.Habilitar(u"edtCodigo"_s, false);
        v_.Habilitar(u"edtDescricao"_s, true);
        v_.Focar(u"edtDescricao"_s);
        return;
    }
    v_.Habilitar(u"edtCodigo"_s, false);
    v_.Habilitar(u"edtDescricao"_s, false);
    v_.Habilitar(u"btnCancelar"_s, true);
    if (modo_ == u"P"_s) {
        pesquisar();
        // Searching shows the grid; a choice in it consults the reason.
        return;
    }
    // Nothing loaded yet: the mode waits in modo_ until edtCodigoExit finds the reason and carries
    // on with it. Otherwise the mode was chosen from a consultation and applies to the reason on
    // screen.
    if (!mostrado_) {
        v_.Habilitar(u"edtCodigo"_s, true);
        v_.Focar(u"edtCodigo"_s);
    } else if (modo_ == u"C"_s) {
        botoesDeConsulta();
    } else if (modo_ == u"E"_s) {
        excluir();
        reset();
    } else if (modo_ == u"A"_s) {
        v_.Habilitar(u"edtDescricao"_s, true);
        v_.Focar(u"edtDescricao"_s);
        v_.Habilitar(u"btnOk"_s, true);
        v_.Habilitar(u"btnCancelar"_s, true);
    }
}

// Second half of consult, alter and delete, run when the code field is left.
void TMotorMotivosTrocas::edtCodigoExit()
{
    // The field is disabled as soon as a reason is found, so later exits do not load it again or
    // repeat a deletion.
    if (!v_.Habilitado(u"edtCodigo"_s))
        return;
    const QString codigo = v_.Texto(u"edtCodigo"_s).trimmed();
    if (codigo.isEmpty()) {
        // A blank code searches.
        btnIncluirClick(u"btnPesquisar"_s);
        return;
    }
    // Text that is not a number becomes 0 and is looked up as code 0.
    std::unique_ptr<TTroca_motivos> m = dao_->RetornaMotivo(codigo.toInt());
    if (!m) {
        TMessageUtil::MostrarAlerta(u"Motivo de troca não cadastrado."_s);
        // The mode is kept, so another code can be typed straight away.
        v_.DefinirTexto(u"edtCodigo"_s, {});
        v_.Focar(u"edtCodigo"_s);
        return;
    }
    v_.Habilitar(u"edtCodigo"_s, false);
    v_.Habilitar(u"edtDescricao"_s, false);
    mostrado_ = true;
    motivo_ = *m;
    v_.DefinirTexto(u"edtCodigo"_s, QString::number(m->GetIdmotivo()));
    v_.DefinirTexto(u"edtDescricao"_s, m->GetMotivo());
    if (modo_ == u"C"_s) {
        botoesDeConsulta();
    } else if (modo_ == u"A"_s) {
        desabilitarBotoes();
        v_.Habilitar(u"edtDescricao"_s, true);
        v_.Focar(u"edtDescricao"_s);
        v_.Habilitar(u"btnOk"_s, true);
        v_.Habilitar(u"btnCancelar"_s, true);
    } else if (modo_ == u"E"_s) {
        excluir();
        // Runs whether the deletion was confirmed, declined or failed, so the reason does not stay
        // on screen.
        reset();
    }
}

// Fills lista_ with copies of codes and descriptions, ordered by code, since the DAO's collection
// is freed on leaving the if. Returns false when there are no reasons or the DAO gives no
// collection.
bool TMotorMotivosTrocas::carregarLista()
{
    lista_.clear();
    if (std::unique_ptr<TColTroca_motivos> motivos = dao_->RetornaMotivos())
        for (const TTroca_motivos* m : motivos->Itens())
            lista_.append({m->GetIdmotivo(), m->GetMotivo()});
    std::stable_sort(lista_.begin(), lista_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return !lista_.isEmpty();
}

void TMotorMotivosTrocas::pesquisar()
{
    if (!carregarLista()) {
        TMessageUtil::MostrarAlerta(u"Nenhum motivo cadastrado."_s);
        reset();
        return;
    }
    QList<QStringList> linhas;
    for (const auto& [codigo, descricao] : lista_)
        linhas.append({QString::number(codigo), descricao});
    v_.MostrarMotivos(linhas);
    mostrarGrade(true);
    // Turns off btnCancelar too, which btnIncluirClick had just enabled; the grid is left through
    // btnVoltar or by choosing a row.
    desabilitarBotoes();
    v_.Focar(u"grdMotivos"_s);
}

void TMotorMotivosTrocas::grdMotivosTitleClick(int Coluna)
{
    if (!v_.Visivel(u"grdMotivos"_s))
        return;
    // Sorts lista_ itself and not just the rows shown, because escolherLinha uses the grid's row
    // number as an index into it. Column 0 sorts by code, any other by description. Descriptions
    // compare by character value, so "É" comes after "Z", and equal ones keep their previous
    // order.
    std::stable_sort(lista_.begin(), lista_.end(), [Coluna](const auto& a, const auto& b) {
        return Coluna == 0 ? a.first < b.first : a.second < b.second;
    });
    QList<QStringList> linhas;
    for (const auto& [codigo, descricao] : lista_)
        linhas.append({QString::number(codigo), descricao});
    v_.MostrarMotivos(linhas);
}

void TMotorMotivosTrocas::grdMotivosDblClick()
{
    escolherLinha(v_.LinhaAtual());
}

void TMotorMotivosTrocas::escolherLinha(int Linha)
{
    // Covers a grid without a current row and a call made while the grid is hidden, when lista_
    // may be empty.
    if (!v_.Visivel(u"grdMotivos"_s) || Linha < 0 || Linha >= lista_.size())
        return;
    motivo_.SetIdmotivo(lista_[Linha].first);
    motivo_.SetMotivo(lista_[Linha].second);
    v_.DefinirTexto(u"edtCodigo"_s, QString::number(motivo_.GetIdmotivo()));
    v_.DefinirTexto(u"edtDescricao"_s, motivo_.GetMotivo());
    mostrarGrade(false);
    mostrado_ = true;
    // The search ends as a consultation: with mostrado_ set, alter and delete then act on this
    // reason without asking for its code.
    modo_ = u"C"_s;
    v_.DefinirStatus(u"Consulta"_s);
    botoesDeConsulta();
}

// Saves an inclusion or an alteration. The checks come before the transaction, and a refused
// description keeps the mode and the typed text for correction.
void TMotorMotivosTrocas::btnOkClick()
{
    if (modo_ != u"I"_s && modo_ != u"A"_s)
        return;
    const QString descricao = v_.Texto(u"edtDescricao"_s).trimmed();
    if (descricao.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Descricao não pode ficar em branco."_s);
        v_.Focar(u"edtDescricao"_s);
        return;
    }
    if (dao_->RetornaIdMotivo(descricao) > 0) {
        TMessageUtil::MostrarAlerta(u"Já existe um motivo de troca com essa descrição. Favor alterar."_s);
        v_.Focar(u"edtDescricao"_s);
        return;
    }
    TTroca_motivos motivo;
    // The code field was locked when the reason was loaded, so it still holds that reason's code.
    // An inclusion leaves the code unset.
    if (modo_ == u"A"_s)
        motivo.SetIdmotivo(v_.Texto(u"edtCodigo"_s).trimmed().toInt());
    motivo.SetMotivo(descricao);
    TConexao* cx = TConexao::get();
    try {
        cx->IniciarTransacao(1, conexao_);
        const bool gravou = modo_ == u"I"_s ? dao_->Inserir(motivo) : dao_->Atualizar(motivo);
        // A write that reports false is undone and the method returns without resetting, so mode
        // and text stay on screen.
        if (!gravou) {
            cx->CancelarTransacao(1, conexao_);
            return;
        }
        cx->ConfirmarTransacao(1, conexao_);
    } catch (const std::exception& e) {
        cx->CancelarTransacao(1, conexao_);
        pedidos::FalhaComPrefixo({}, e);
    }
    // Inserir only tells whether it worked, so the new code is found by searching for the
    // description just saved. It stays visible while the message is open.
    if (modo_ == u"I"_s)
        v_.DefinirTexto(u"edtCodigo"_s, QString::number(dao_->RetornaIdMotivo(descricao)));
    TMessageUtil::MostrarInformacao(u"Motivo "_s + (modo_ == u"I"_s ? u"incluído"_s : u"alterado"_s)
                                    + u" com sucesso."_s);
    // Comes last because the message needs modo_ and the code field, and both are cleared here.
    reset();
}

// Deletes the reason held in motivo_, so it may run only while mostrado_ is true; both callers see
// to that and call reset() afterwards.
void TMotorMotivosTrocas::excluir()
{
    if (!TMessageUtil::Perguntar(u"Confirma exclusão desse motivo de troca?"_s))
        return;
    TConexao* cx = TConexao::get();
    try {
        cx->IniciarTransacao(1, conexao_);
        if (dao_->Excluir(motivo_.GetIdmotivo())) {
            cx->ConfirmarTransacao(1, conexao_);
            TMessageUtil::MostrarInformacao(u"Motivo de troca excluído com sucesso."_s);
        } else {
            cx->CancelarTransacao(1, conexao_);
        }
    } catch (const std::exception& e) {
        cx->CancelarTransacao(1, conexao_);
        pedidos::FalhaComPrefixo(u"Houve um problema ao excluir a movimentação de troca.\r"_s, e);
    }
}

// The text of the last printed list, page by page, taken from impressos_ because lista_ is emptied
// right after printing. The pages are laid out anew, so their date and time are those of this
// call.
QStringList TMotorMotivosTrocas::TextoLista() const
{
    QStringList linhas;
    const QList<TPaginaListaMotivos> paginas = motivosPaginas(impressos_);
    for (int i = 0; i < paginas.size(); ++i) {
        linhas << u"--- página %1"_s.arg(i + 1);
        for (const TTextoListaMotivos& t : paginas[i])
            linhas << t.Texto;
    }
    return linhas;
}

void TMotorMotivosTrocas::imprimirLista()
{
    if (!carregarLista()) {
        TMessageUtil::MostrarAlerta(u"Motivo de troca não cadastrado."_s);
        return;
    }
    // Kept apart from lista_, which btnIncluirClick clears through reset() as soon as this method
    // returns.
    impressos_ = lista_;
    const QList<TPaginaListaMotivos> paginas = motivosPaginas(impressos_);
    Registro<IImpressaoDesenhada>::exigido().Visualizar(
        u"RELATÓRIO DE MOTIVOS DE TROCA"_s,
        [paginas](QPagedPaintDevice& Dispositivo) { return motivosDesenhar(Dispositivo, paginas); });
}

void TMotorMotivosTrocas::btnCancelarClick()
{
    reset();
}

void TMotorMotivosTrocas::btnVoltarClick()
{
    reset();
}

void TMotorMotivosTrocas::btnSairClick()
{
    v_.Fechar();
}

// Grade tells whether the key came from the grid. Tratada means the key was used up, Segue that it
// goes on its normal way.
TMotorMotivosTrocas::TAcaoTecla TMotorMotivosTrocas::FormKeyDown(int Tecla, bool Grade)
{
    ultimaTecla_ = Tecla;
    static const QHash<int, QString> botoes{{113, u"btnIncluir"_s},  {114, u"btnAlterar"_s},
                                            {115, u"btnExcluir"_s},  {116, u"btnConsultar"_s},
                                            {117, u"btnListar"_s},   {119, u"btnPesquisar"_s}};
    if (botoes.contains(Tecla)) {
        // A key acts only while its button is enabled.
        if (v_.Habilitado(botoes[Tecla]))
            btnIncluirClick(botoes[Tecla]);
        // A key of a disabled button is used up as well, so it does nothing else on the screen.
        return TAcaoTecla::Tratada;
    }
    // Leaves one level at a time: from the grid or a mode it only resets, and a second press, with
    // no mode left, closes the screen.
    if (Tecla == 27) {
        if (Grade && v_.Visivel(u"grdMotivos"_s))
            btnVoltarClick();
        else if (!modo_.isEmpty())
            btnCancelarClick();
        else
            btnSairClick();
        return TAcaoTecla::Tratada;
    }
    // Chooses the current row like a double click; outside the grid this key goes on.
    if (Grade && Tecla == 13) {
        grdMotivosDblClick();
        return TAcaoTecla::Tratada;
    }
    return TAcaoTecla::Segue;
}
