/*
 * Gathers what an exchange printout shows from the exchange header, the grid lines in the shared
 * context and the branch, cash and receivables queries, and hands it to the layout functions that
 * turn it into pages. The receipt and the listings each fill their data inside a try, keep the
 * finished pages in ultima_ and then call mostrar, which previews them and offers a PDF export.
 * The receipt works out the settled receivables from the origin documents of the lines, while the
 * listings first split the complement rows into serials and lots. FGeraCredito is taken from the
 * context, so it must be right before printing; a reprint therefore looks it up again first.
 */
#include "sales/exchanges/impressao_trocas.h"

#include "core/db/sql_connection.h"
#include "core/sessao/sessao_atual.h"
#include "core/datas/rotinas_data.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/registro.h"
#include "core/interface/liberacoes/liberacao_gerente.h"
#include "core/negocio/ordem_servico.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "model/pedidos/parceiros/clientes/cliente_bo.h"
#include "model/pedidos/trocas/troca_cab.h"
#include "params/vendas/paramtrocas.h"
#include "printing/impressao_desenhada.h"
#include "refdata/auditoria/log_bo.h"
#include "sales/exchanges/consultas_trocas_impressao.h"
#include "sales/exchanges/dialogos_trocas.h"
#include "sales/exchanges/modos_lancamento_trocas.h"
#include "sales/exchanges/motor_lancamento_trocas.h"
#include "sales/exchanges/permissaousuariotroca.h"
#include "sales/exchanges/permissaousuariotroca_dao.h"
#include "sales/exchanges/visao_lancamento_trocas.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSet>
#include <algorithm>
#include <typeinfo>

using namespace Qt::Literals::StringLiterals;

namespace {

// A failure while filling a printout: its text and its class.
[[noreturn]] void impressaoTrocasRelancar(const std::exception& e)
{
    // An EMovanta gives its own ClassName; another exception falls back to typeid, whose text is
    // implementation-defined. The carriage return puts the class on a line of its own below the
    // message.
    const auto* propria = dynamic_cast<const EMovanta*>(&e);
    const QString classe = propria ? QString::fromLatin1(propria->ClassName()) : QString::fromLatin1(typeid(e).name());
    throw Exception(MensagemDe(e) + u"\r"_s + classe);
}

QString impressaoTrocasCampo(TClientDataSet& Dados, const QString& Campo)
{
    return Dados.FieldByName(Campo).AsString();
}

QString impressaoTrocasUsuarioLogado(const TContextoLancamentoTrocas& Contexto)
{
    // The session's user name wins, and FUsuario of the context stands in only when the session
    // has no name.
    const QString usuario = sessaoAtual::nomeUsuario();
    return usuario.isEmpty() ? Contexto.FUsuario : usuario;
}

// Installments are ordered by the length of the text after the first "-"
// and then by that text, so that 2 comes before 10.
bool impressaoTrocasOrdemParcela(const QString& A, const QString& B)
{
    // indexOf gives -1 without a dash, so mid(0) keeps the whole text. "123-2" and "123-10" leave
    // "2" and "10", and length 1 against 2 decides. Only texts of equal length are compared as
    // text, and equal ones answer false both ways, as a sort predicate must.
    const QString a = A.mid(A.indexOf(u'-') + 1);
    const QString b = B.mid(B.indexOf(u'-') + 1);
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

}  // namespace

TImpressaoTrocas::TImpressaoTrocas(TMotorLancamentoTrocas& Motor) : m_(Motor), c_(Motor.Contexto()) {}

TImpressaoTrocas::~TImpressaoTrocas() = default;

// Walks the cursor of cdsTrocas itself, so the current row is noted first and put back at the end.
// A closed dataset gives an empty list, which the layouts receive as a printout without lines.
QList<impressaoTrocas::TLinha> TImpressaoTrocas::linhas()
{
    QList<impressaoTrocas::TLinha> lista;
    TClientDataSet& t = c_.cdsTrocas;
    if (!t.Active())
        return lista;
    const int casasQ = c_.CasasQuant();
    const int casasV = c_.CasasValor();
    const int atual = t.RecNo();
    for (t.First(); !t.Eof(); t.Next()) {
        impressaoTrocas::TLinha l;
        l.Codprod = impressaoTrocasCampo(t, u"Codprod"_s);
        l.Descricao = impressaoTrocasCampo(t, u"Descricao"_s);
        l.Codgrade = impressaoTrocasCampo(t, u"Codgrade"_s);
        l.DescGrade = impressaoTrocasCampo(t, u"DescGrade"_s);
        l.Unidade = impressaoTrocasCampo(t, u"Unidade"_s);
        // Quantity and value are turned into text here with the decimals set in the context, so
        // the layout gets them ready to draw.
        l.Qtdetroca = formatoBR::numero(t.FieldByName(u"Qtdetroca"_s).AsFloat(), casasQ, false);
        l.Valor = formatoBR::numero(t.FieldByName(u"Valor"_s).AsFloat(), casasV, false);
        l.Tipodoctoorig = impressaoTrocasCampo(t, u"Tipodoctoorig"_s);
        l.Documentoorig = impressaoTrocasCampo(t, u"Documentoorig"_s);
        l.Cliente = impressaoTrocasCampo(t, u"Cliente"_s);
        l.DescMotivo = impressaoTrocasCampo(t, u"DescMotivo"_s);
        l.Justificativa = impressaoTrocasCampo(t, u"Justificativa"_s);
        l.GeraCredito = impressaoTrocasCampo(t, u"GeraCredito"_s);
        l.ControlaSerie = impressaoTrocasCampo(t, u"ControlaSerie"_s);
        l.ControlaLote = impressaoTrocasCampo(t, u"ControlaLote"_s);
        // PSeparaLotesSeries copies the same number into its serials and lots, which is what ties
        // them to this line.
        l.IdComp = t.FieldByName(u"IdComp"_s).AsInteger();
        lista << l;
    }
    // Only a positive record number is put back; otherwise the cursor stays at the end.
    if (atual > 0)
        t.SetRecNo(atual);
    return lista;
}

// The cases are tried in order. Type 65 is "OS" plus the document as it stands, and type 56 is
// whatever NotaDoCupom answers. For the others an order of service linked to the document wins,
// with its id padded to 8: id 123 gives "OS00000123". Without one, type and document are joined,
// so type 55 with document 00001234 gives "5500001234".
QString TImpressaoTrocas::referenciaRecebimento(const QString& Tipo, const QString& Documento,
                                                const QString& CodEmpresa, const QString& CodCliente)
{
    if (Tipo == u"65"_s)
        return u"OS"_s + Documento;
    if (Tipo == u"56"_s)
        return TConsultasTrocasImpressao::NotaDoCupom(c_.FConexao(), Documento);
    const QString idOS = PRetornaIdOS(c_.FConexao(), Tipo, Documento, CodCliente, CodEmpresa);
    if (!idOS.isEmpty())
        return u"OS"_s + TFuncoes::PreencherZerosEsquerda(idOS, 8);
    return Tipo + Documento;
}

// Builds the receipt in steps that depend on each other: header and branch, then the pass that
// marks the lines and looks for missing origins, then cash and receivables, which are shown only
// if no line lacks an origin. A failure in the try is raised again with its class, before ultima_
// is replaced or anything is shown.
void TImpressaoTrocas::PImprimeComprovante(const TTroca_cab& Troca, bool Reimpressao)
{
    impressaoTrocas::TComprovante c;
    QList<impressaoTrocas::TDocAbatimento> documentos;
    try {
        TSQLConnection* conexao = c_.FConexao();
        c.Idtroca = Troca.GetIdtroca();
        c.Datatroca = Troca.GetData().date();
        QVariant nome;
        TClienteBO::getInstancia()->RetornaCampo(Troca.GetCodcliente(), u"NOME"_s, nome);
        c.Cliente = Troca.GetCodcliente() + u" - "_s + nome.toString().trimmed();
        // The items of the exchange give the total when it carries any; without them the running
        // total of the context is used.
        const double total = Troca.GetItens() && Troca.GetItens()->Count() > 0 ? Troca.RetornaTotal() : c_.FTotalTroca;
        c.Valor = FArredondaFormato(c_.CasasValor(), total);

        // The exchange's branch is read as it is: the logged branch stays.
        const QVariantHash filial = TConsultasTrocasImpressao::Filial(conexao, Troca.GetCodempresa());
        // A column that is not in the row comes out as empty text, because the hash then returns
        // an invalid variant.
        const auto f = [&filial](const char* Coluna) { return filial.value(QString::fromLatin1(Coluna)).toString().trimmed(); };
        c.Filial = f("NOMEEMPRESA");
        c.Filialcnpj = f("CGC");
        c.Cidade = f("CIDADE");
        // Gives, for example, "Rua A, 10, Sala 2, Centro - Campinas/SP". An empty complement drops
        // out together with its comma, leaving "Rua A, 10, Centro - Campinas/SP".
        c.Endfilial = f("ENDERECO") + u", "_s + f("NUMERO") + u", "_s +
                      (f("COMPLEMENTO").isEmpty() ? QString() : f("COMPLEMENTO") + u", "_s) + f("BAIRRO") + u" - "_s +
                      f("CIDADE") + u"/"_s + f("ESTADO");
        // Place and date in words, such as "Campinas, 5 de março de 2024.": the day has no leading
        // zero and the month name is put in lower case.
        c.Datadocto = c.Cidade + u", "_s + QString::number(c.Datatroca.day()) + u" de "_s +
                      FMesExtenso(c.Datatroca.month()).toLower() + u" de "_s +
                      QString::number(c.Datatroca.year()).rightJustified(4, u'0') + u"."_s;

        TClientDataSet& t = c_.cdsTrocas;
        // A dataset that was never opened is created empty, so the loops below run zero times.
        if (!t.Active())
            t.CreateDataSet();
        bool semOrigem = false;
        for (t.First(); !t.Eof(); t.Next()) {
            t.Edit();
            // The flag is written into the grid lines because linhas() reads it back from there
            // when the pages are built. The same pass notes whether some line has no origin
            // document.
            t.FieldByName(u"GeraCredito"_s).SetValue(c_.FGeraCredito ? u"Sim"_s : u"Não"_s);
            t.Post();
            if (impressaoTrocasCampo(t, u"Documentoorig"_s).trimmed().isEmpty())
                semOrigem = true;
        }

        c.ValorSaidaCxa = TConsultasTrocasImpressao::SaidaCaixa(conexao, c.Idtroca);
        // The cash amount appears only when the query found one, and a single line without origin
        // hides it.
        c.MostraSaidaCaixa = c.ValorSaidaCxa.has_value() && !semOrigem;

        // Each origin document once, in line order, with its reference.
        QStringList referencias;
        QSet<QString> vistos;
        for (t.First(); !t.Eof(); t.Next()) {
            const QString documento = impressaoTrocasCampo(t, u"Documentoorig"_s).trimmed();
            if (documento.isEmpty())
                continue;
            const QString tipo = impressaoTrocasCampo(t, u"Tipodoctoorig"_s).trimmed();
            const QString empresa = impressaoTrocasCampo(t, u"Codemporig"_s).trimmed();
            // The separator keeps different triples apart: branch "1" with type "23" would
            // otherwise join to the same text as "12" with "3". Without the check, two lines of
            // one document would add its settled amount twice.
            const QString chave = empresa + u'|' + tipo + u'|' + documento;
            if (vistos.contains(chave))
                continue;
            vistos.insert(chave);
            const QString referencia = referenciaRecebimento(tipo, documento, empresa,
                                                             impressaoTrocasCampo(t, u"Cliente"_s).trimmed());
            if (!referencia.isEmpty())
                referencias << referencia;
        }
        bool abateu = false;
        for (const QString& referencia : referencias)
            if (const std::optional<double> valor = TConsultasTrocasImpressao::ValorAbatido(conexao, referencia)) {
                // Finding a value is what counts, not its size: a settled amount of 0 still marks
                // the exchange as having abated.
                abateu = true;
                c.ValorAbatimento += *valor;
            }
        for (const QString& referencia : referencias) {
            QList<QVariantHash> linhas = TConsultasTrocasImpressao::DocumentosAbatidos(conexao, referencia);
            // Sorting stays within one reference, so the references themselves keep the order of
            // the grid lines. The stable sort leaves installments that compare equal in the order
            // the query gave them.
            std::stable_sort(linhas.begin(), linhas.end(), [](const QVariantHash& a, const QVariantHash& b) {
                return impressaoTrocasOrdemParcela(a.value(u"CODDOCTO"_s).toString().trimmed(),
                                                   b.value(u"CODDOCTO"_s).toString().trimmed());
            });
            for (const QVariantHash& l : linhas) {
                // VALORDOCTO decides the label: 30.00 prints PARCIAL and 0 prints TOTAL.
                const double aberto = l.value(u"VALORDOCTO"_s).toDouble();
                documentos << impressaoTrocas::TDocAbatimento{
                    l.value(u"CODDOCTO"_s).toString().trimmed(), l.value(u"TIPODOCTO"_s).toString().trimmed(),
                    formatoBR::numero(l.value(u"VALORORIGABATIMENTO"_s).toDouble(), c_.CasasValor(), false),
                    formatoBR::numero(aberto, c_.CasasValor(), false),
                    std::abs(aberto) > 0 ? u"PARCIAL"_s : u"TOTAL"_s};
            }
        }
        // One line without an origin hides the whole block, and the list is emptied as well so
        // that the layout gets no documents to draw.
        c.MostraAbatimento = !semOrigem && abateu;
        if (!c.MostraAbatimento)
            documentos.clear();
        c.Reimpressao = Reimpressao;
    } catch (const std::exception& e) {
        impressaoTrocasRelancar(e);
    }
    if (Reimpressao && c.ValorAbatimento > 0)
        TMessageUtil::MostrarInformacao(u" Os valores em aberto dos documentos liquidados apresentados na "
                                        u"reimpressão são com base na data atual."_s);
    // linhas() has to run after the loop that wrote GeraCredito, and ultima_ has to be set before
    // mostrar, which takes its pages from there.
    ultima_ = impressaoTrocas::Comprovante(c, linhas(), documentos);
    mostrar(u"DOCUMENTO DE TROCA"_s, u"ComprovanteTroca_"_s + c.Idtroca);
}

// Both callbacks work on a copy of the pages, so a preview or export shows this printout even if
// ultima_ is replaced later.
void TImpressaoTrocas::mostrar(const QString& Titulo, const QString& Arquivo)
{
    const impressaoTrocas::TPaginas paginas = ultima_;
    const IImpressaoDesenhada::Desenho desenho = [paginas](QPagedPaintDevice& Dispositivo) {
        return impressaoTrocas::Desenhar(Dispositivo, paginas);
    };
    const auto exportar = [Titulo, Arquivo, desenho] {
        // The file chooser is looked up when the export is asked for, so the preview opens without
        // one registered. An empty name means the user gave up, and nothing is written.
        const auto& escolher = Registro<TArquivoPdfTrocas>::atual();
        if (!escolher)
            registroDetalhe::naoImplementada();
        const QString arquivo = escolher(Arquivo + u".pdf"_s);
        if (!arquivo.isEmpty())
            IImpressaoDesenhada::GerarPdf(arquivo, Titulo, desenho);
    };
    Registro<IImpressaoDesenhada>::exigido().VisualizarComExportacoes(Titulo, desenho,
                                                                      {{u"Exportar PDF"_s, exportar}});
}

// Mixes three sources: the branch, date, number and user come from the exchange, the total and the
// credit flag from the context, and the credit customer from the text on the screen. The form must
// therefore still show this exchange when the listing is printed.
impressaoTrocas::TVariaveisListagem TImpressaoTrocas::PVariaveisListagem(const TTroca_cab& Troca)
{
    impressaoTrocas::TVariaveisListagem v;
    IVisaoLancamentoTrocas& tela = c_.Visao();
    v.DataHora = QDateTime::currentDateTime().toString(u"dd/MM/yyyy hh:mm:ss"_s);
    v.Versao = QCoreApplication::applicationVersion();
    v.Usuario = impressaoTrocasUsuarioLogado(c_);
    // The exchange's branch is read as it is: the logged branch stays.
    const QVariantHash filial = TConsultasTrocasImpressao::Filial(c_.FConexao(), Troca.GetCodempresa());
    v.Filial = Troca.GetCodempresa() + u" - "_s + filial.value(u"NOMEEMPRESA"_s).toString().trimmed();
    v.ClienteCredito = tela.Texto(u"vClienteCredito.edCodCliente"_s).trimmed() + u" - "_s +
                       tela.Texto(u"vClienteCredito.edMostraCliente"_s).trimmed();
    v.DataTroca = Troca.GetData().date();
    v.IdTroca = Troca.GetIdtroca();
    v.TotalTrocas = formatoBR::numero(c_.FTotalTroca, c_.CasasValor(), false);
    v.GeraCredito = c_.FGeraCredito ? u"Sim"_s : u"Não"_s;
    v.UsuarioTroca = Troca.GetUsuario();
    return v;
}

void TImpressaoTrocas::PSeparaLotesSeries()
{
    // Cleared before the early return, so an exchange without complements does not print the
    // serials and lots of the one listed before.
    series_.clear();
    lotes_.clear();
    TClientDataSet& c = c_.cdsComplementos;
    if (!c.Active() || c.IsEmpty())
        return;
    // Bound controls are held still while the cursor walks the rows, and are released only after
    // it is back on its row.
    c.DisableControls();
    const int atual = c.RecNo();
    for (c.First(); !c.Eof(); c.Next()) {
        const QString produto = impressaoTrocasCampo(c, u"Codprod"_s);
        const QString grade = impressaoTrocasCampo(c, u"Codgrade"_s);
        const QString tipo = impressaoTrocasCampo(c, u"Tipodocto"_s);
        const QString documento = impressaoTrocasCampo(c, u"Coddocto"_s);
        const int idComp = c.FieldByName(u"IdComp"_s).AsInteger();
        // The two tests are independent: a row with both a lot and a serial goes into both lists,
        // and a row with neither into none.
        if (!impressaoTrocasCampo(c, u"Codlote"_s).trimmed().isEmpty())
            lotes_ << impressaoTrocas::TLote{produto, grade, tipo, documento, idComp,
                                             impressaoTrocasCampo(c, u"Codlote"_s),
                                             c.FieldByName(u"Qtdelote"_s).AsFloat()};
        if (!impressaoTrocasCampo(c, u"Numserie"_s).trimmed().isEmpty())
            series_ << impressaoTrocas::TSerie{produto, grade, tipo, documento, idComp,
                                               impressaoTrocasCampo(c, u"Numserie"_s)};
    }
    if (atual > 0)
        c.SetRecNo(atual);
    c.EnableControls();
}

// Both listings share this path and differ only in the MeiaFolha flag given to the layout. series_
// and lotes_ are filled by PSeparaLotesSeries, so that call must come before Listagem.
void TImpressaoTrocas::imprimirListagem(const TTroca_cab& Troca, bool MeiaFolha)
{
    impressaoTrocas::TVariaveisListagem v;
    try {
        v = PVariaveisListagem(Troca);
        PSeparaLotesSeries();
    } catch (const std::exception& e) {
        impressaoTrocasRelancar(e);
    }
    ultima_ = impressaoTrocas::Listagem(v, linhas(), series_, lotes_, MeiaFolha);
    mostrar(u"RELATÓRIO DE TROCA"_s, u"RelatorioTroca_"_s + v.IdTroca);
}

void TImpressaoTrocas::PImprimeListagem(const TTroca_cab& Troca) { imprimirListagem(Troca, false); }

void TImpressaoTrocas::PImprimeListagemMeiaFolha(const TTroca_cab& Troca) { imprimirListagem(Troca, true); }

bool TImpressaoTrocas::FTrocaGerouCredito(const QString& CodEmpresa, const QString& IdTroca,
                                          const QString& CodCliente)
{
    return TConsultasTrocasImpressao::GerouCredito(c_.FConexao(), CodEmpresa, IdTroca, CodCliente);
}

// Usuario comes in as the logged user and is replaced only when another user's release is
// accepted, so the caller can log who authorised the reprint. Both refusals put the form back in
// its initial state before returning false.
bool TImpressaoTrocas::FAutorizaReimpressao(QString& Usuario)
{
    const bool permite = c_.FParamTrocas() && c_.FParamTrocas()->GetPermiteReimpressao();
    const bool pode = c_.FPermissao() && c_.FPermissao()->GetReimprimircomprovante() == 1;
    if (!permite || pode)
        return true;
    const TResultadoLiberacaoGerente liberacao = ILiberacaoGerente::SolicitaRegistrada(false);
    if (!liberacao.Liberado) {
        m_.Modos().PEstadoInicial();
        return false;
    }
    // A manager's release is not enough by itself: the releasing user must also hold the reprint
    // permission, and a user without a permission record is refused.
    const std::unique_ptr<TPermissaousuariotroca> permissao =
        c_.FPermissaoDao().RetornaPermissaoUsuario(liberacao.UsuarioLiberacao);
    if (permissao && permissao->GetReimprimircomprovante() == 1) {
        Usuario = liberacao.UsuarioLiberacao;
        return true;
    }
    TMessageUtil::MostrarAlerta(u"O usuário informado não está autorizado a reimprimir o comprovante/listagem da troca."_s);
    m_.Modos().PEstadoInicial();
    return false;
}

// Reprints the stored exchange and does nothing when the parameter forbids it, the lines are not
// open or no exchange is loaded. A user without the permission must first pass
// FAutorizaReimpressao.
void TImpressaoTrocas::PReimprimeTroca()
{
    const TParamtrocas* parametros = c_.FParamTrocas();
    const TTroca_cab* troca = c_.FTroca();
    if (!parametros || !parametros->GetPermiteReimpressao() || !c_.cdsTrocas.Active() || !troca)
        return;
    QString usuario = impressaoTrocasUsuarioLogado(c_);
    if (!(c_.FPermissao() && c_.FPermissao()->GetReimprimircomprovante() == 1)) {
        TMessageUtil::MostrarAlerta(u"O usuário logado não possui permissão para reimprimir uma troca.\rInforme as "
                                    u"credenciais de um usuário com permissão para prosseguir."_s);
        if (!FAutorizaReimpressao(usuario)) {
            c_.Visao().Focar(u"btnListar"_s);
            return;
        }
    }
    // Receipt and listing both print "Sim" or "Não" from this flag, so it is set from the stored
    // credit before either of them runs.
    c_.FGeraCredito = FTrocaGerouCredito(sessaoAtual::codigoFilial(), troca->GetIdtroca(), troca->GetCodcliente());
    bool comprovante = false;
    // Below 1 there is no question and the full listing is printed; from 1 up the user chooses
    // among the three printouts.
    if (parametros->GetEmitecomprovantedetroca() < 1) {
        PImprimeListagem(*troca);
    } else {
        const auto& dialogo = Registro<TTelaImpressaoTroca>::atual();
        if (!dialogo)
            registroDetalhe::naoImplementada();
        const int escolha = dialogo();
        if (escolha == 1) {
            comprovante = true;
            PImprimeComprovante(*troca, true);
        } else if (escolha == 2) {
            PImprimeListagem(*troca);
        } else if (escolha == 3) {
            PImprimeListagemMeiaFolha(*troca);
        }
    }
    TLogBO::getInstancia()->RegistraLog(u"TROCA_CAB"_s, troca->GetIdtroca(),
                                        u"Reimpressão de "_s + (comprovante ? u"Comprovante"_s : u"Listagem"_s) +
                                            u" ["_s + usuario + u" Autorizou]"_s,
                                        11, c_.FConexao());
    m_.Modos().PEstadoInicial();
}
