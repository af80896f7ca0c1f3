/*
 * Gives the product register's topics one common set of calls: almost each method passes its
 * arguments to the topic that owns the work, reached through the engine `m_`, so a topic can use
 * another without holding it. Data on screen are read through the context's view, windows are
 * opened through the port, and writes that take a connection use the context's. The object itself
 * keeps little state: the pending cost, the markup values, the units read and an ICMS list per
 * company that overrides the record's own. That state belongs to one product, so
 * `PLimpaEstadoRegistro` has to run before another is loaded, while `ConcluirConfirmacao` drops
 * just what a finished confirmation leaves behind. Several names lead to the same call, so a
 * change in a topic reaches each of them.
 */
#include "registers/products/rotinas_cad_prod.h"

#include "core/db/erro_banco.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "model/impostos/codigos/situacoes/csosn_por_produto.h"
#include "model/produto/grades/grades_produto_dao.h"
#include "model/produto/grades/prodgrade.h"
#include "model/produto/unidades/produnid.h"
#include "registers/products/aplicacoes_cad_prod.h"
#include "registers/products/modos_cad_prod.h"
#include "params/parametros_bo.h"
#include "rotinas/conexao/parametros_da_conexao.h"
#include "params/vendas/param_ecommerce.h"
#include "registers/ecommerce/dados_produto_ecommerce.h"
#include "registers/ecommerce/ecommerce_produto.h"
#include "registers/products/motor_cad_prod.h"
#include "registers/products/pesquisa_cad_prod.h"
#include "registers/taxes/icms_por_empresa.h"
#include "registers/taxes/natreceita_dao.h"
#include "registers/products/banco_fiscal_cad_prod.h"
#include "registers/products/federais_cad_prod.h"
#include "registers/products/perfis_imposto_cad_prod.h"
#include "registers/products/identificacao_cad_prod.h"
#include "registers/products/porta_cad_prod.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"
#include "registers/products/visao_cad_prod.h"

using namespace Qt::StringLiterals;

namespace {

// The grade kinds' check list: one "S"/"N" per kind, at most one ticked.
const QString kListaGrade = u"Grade"_s;
// Number of positions read from the check list; valid kind indexes are therefore 0 to 2, and both
// the padding and the range checks below depend on it.
constexpr int kTiposGrade = 3;

// Returns the ticks with at least one character per kind, so that callers can index any kind from
// 0 to 2 without running past the end of the text.
QString marcasGrade(const IVisaoCadProd& Visao)
{
    QString t = Visao.Texto(kListaGrade);
    // Missing positions count as not ticked: "S" becomes "SNN" and an empty text becomes "NNN". A
    // text that is already long enough is returned as it is, never cut.
    if (t.size() < kTiposGrade)
        t = t.leftJustified(kTiposGrade, u'N');
    return t;
}

// Empties a list in place, for the list types that offer `Count` and `Remover`. The list object
// itself stays, so references to it held elsewhere remain valid.
template <typename Lista>
void esvazia(Lista& L)
{
    // Removing from the end keeps the index valid at each step; an empty list skips the loop, so
    // index -1 is never asked for.
    while (L.Count() > 0)
        L.Remover(L.Count() - 1);
}

}  // namespace

TRotinasCadProd::TRotinasCadProd(TMotorCadProd& Motor) : m_(Motor) {}
// Defaulted here and not in the class body because destroying `icmsEmpresa_`, a `unique_ptr`,
// needs the complete type of the list it owns at this point.
TRotinasCadProd::~TRotinasCadProd() = default;

// ---- shared by several topics

void TRotinasCadProd::PCamposEnabled() { m_.Habilitacao().PCamposEnabled(); }
void TRotinasCadProd::PCamposNaoEnabled() { m_.Habilitacao().PCamposNaoEnabled(); }
void TRotinasCadProd::PHabilitaGradeServico() { m_.Leiaute().PHabilitaGradeServico(); }
void TRotinasCadProd::PVisibilidadeLocalizacao() { m_.Leiaute().PVisibilidadeLocalizacao(); }
void TRotinasCadProd::PMostraDados() { m_.Registro().PMostraDados(); }
// The form without an argument means "do not keep": it passes false where the overload further
// down lets the caller choose.
void TRotinasCadProd::PVisibilidadeAbasICMS() { m_.Registro().PVisibilidadeAbasICMS(false); }
void TRotinasCadProd::PEnabledCamposPessoais() { m_.Complementos().PEnabledCamposPessoais(); }
void TRotinasCadProd::PTestaPermissao() { m_.Modos().PTestaPermissao(); }
bool TRotinasCadProd::FUsaSTNaSaidaPorUF() { return m_.Modos().FUsaSTNaSaidaPorUF(); }
bool TRotinasCadProd::CodProdBaixaExit2() { return m_.Unidades().CodProdBaixaExit2(); }
bool TRotinasCadProd::FPossuiMovimentacao() { return m_.Identificacao().FPossuiMovimentacao(); }

// Asks about the product whose code is on screen at this moment; the overload that takes a code
// serves for any other product.
bool TRotinasCadProd::FProdutoEmFichaTecnica()
{
    return m_.Identificacao().FProdutoEmFichaTecnica(m_.Contexto().Visao.Texto(u"CodProd"_s));
}

// Looks at the units held in memory for the record being edited, so units added but not yet
// written count as well.
bool TRotinasCadProd::PossuiUnidadesVenda() { return m_.Unidades().UnidadesVenda().Count() > 0; }
bool TRotinasCadProd::FValidaFatorConversao() { return m_.Unidades().FValidaFatorConversao(); }
bool TRotinasCadProd::FValidaLocalizacao() { return m_.Verificacao().FValidaLocalizacao(); }
bool TRotinasCadProd::FValidaFarmaciaPopular() { return m_.Complementos().FValidaFarmaciaPopular(); }

// The baixa product is checked against the code now on screen; `Controle` is passed on untouched
// to the serial and lot topic.
bool TRotinasCadProd::FValidaProdutoBaixado(const QString& Controle)
{
    return m_.SerieLote().FValidaProdutoBaixado(m_.Contexto().Visao.Texto(u"CodProd"_s), Controle);
}

bool TRotinasCadProd::FValidaControles(const QString& Controle) { return m_.SerieLote().FValidaControles(Controle); }
bool TRotinasCadProd::ModoMarkup() const { return m_.Precos().ModoMarkup(); }
bool TRotinasCadProd::GradeAlterada() const { return m_.Grades().GradeAlterada(); }
// Same answer as the const overload above; the two must stay in step, since the constness of the
// caller's object decides which one runs.
bool TRotinasCadProd::GradeAlterada() { return m_.Grades().GradeAlterada(); }
bool TRotinasCadProd::FValidaBaseICMS(const QString& Edit, bool ST) { return m_.Icms().FValidaBaseICMS(Edit, ST); }
bool TRotinasCadProd::FValidaBaseICMS() { return m_.Icms().FValidaBaseICMS(); }
void TRotinasCadProd::PAvisaDesativacaoEcommerce() { m_.Complementos().PAvisaDesativacaoEcommerce(); }
QString TRotinasCadProd::ListaAberta() { return m_.Porta().ListaAberta(); }

// ---- the frame, keys and search

void TRotinasCadProd::PCamposVisiveis() { m_.Leiaute().PCamposVisiveis(); }
void TRotinasCadProd::PCamposNaoVisiveis() { m_.Leiaute().PCamposNaoVisiveis(); }

void TRotinasCadProd::PLeiauteCriacao()
{
    // The layout is adjusted first, then the complements prepare themselves, and the lookup lists
    // are loaded last.
    m_.Leiaute().PAjustaCriacao();
    m_.Complementos().PreparaCriacao();
    // The lookup lists (product types, families, locations, volumes) are
    // read once, when the window is made.
    m_.Identificacao().CarregaBuscas();
}

// The showing's first rules run before the pending product is looked at;
// the rest once the window does not go straight to it.
void TRotinasCadProd::PLeiauteExibicaoInicio() { m_.Leiaute().PAjustaExibicao(true); }
void TRotinasCadProd::PLeiauteExibicaoFim() { m_.Leiaute().PAjustaExibicao(false); }
bool TRotinasCadProd::FMostraDadosECommerce() { return m_.Leiaute().FMostraDadosECommerce(); }

// Confirmation starts only after the whole set of field checks has passed. When `FValidaCampos`
// returns false the click ends here, and nothing of the confirmation has run.
void TRotinasCadProd::BtOkClick()
{
    if (!m_.Verificacao().FValidaCampos())
        return;
    m_.Confirmacao().Confirma();
}

// The answer depends on who is logged in: the user is read from the session at each call, not kept
// from when the window opened.
QString TRotinasCadProd::PrecosAAlterar() { return m_.Identificacao().PPrecosAAlterar(ValoresLogin().UsuarioLogado); }

// Forgets everything held for the current product, here and in the topics. State added to this
// object or to a topic for a single product needs its reset here too, or the values of one product
// would show up, or be written, under the next.
void TRotinasCadProd::PLimpaEstadoRegistro()
{
    unidadesLidas_.reset();
    // With this list gone, `TributIcmsEmpresa` falls back to the list of the record topic.
    // Pointers obtained earlier from it are no longer valid.
    icmsEmpresa_.reset();
    custoPendente_ = {};
    // The empty braces restore the default values, so `PGuardaValoresMarkup` cannot hand out the
    // previous product's company, margins or prices.
    markup_ = {};
    m_.Registro().PLimpaEstado();
    m_.Grades().LimpaGrades();
    m_.Precos().DescartaPrecoCustoVenda();
    m_.Precos().DefinirMarkupAlterado(false);
    // Emptied and not replaced, because the units topic owns the list and gives it out by
    // reference.
    esvazia(m_.Unidades().UnidadesVenda());
    m_.Icms().PLimpaIcmsFilial();
    m_.Federais().PLimpaCSOSN();
    m_.Federais().PLimpaCodigosBeneficio();
    m_.PerfisImposto().PLimpaPerfisImposto();
    // The same release is done by `PLiberaObjetosFechamento`, so the store's additional data go
    // both when the record changes and when the window closes its objects.
    m_.DadosAdicEcom().PLiberaDadosAdicEcom();
}

void TRotinasCadProd::PFiltraSubGrupos() { m_.Identificacao().CodGrupoChange(); }
void TRotinasCadProd::PCarregaCoresComplementos() { m_.Complementos().PCarregaListasCores(); }

// Runs the units check for its effects and then answers true in every case; the caller cannot
// learn the check's outcome from this return value.
bool TRotinasCadProd::VerificaUnidadesModos()
{
    m_.Unidades().VerificaUnidades();
    return true;
}

// The code received plays no part: the answer is the one the overload without arguments gives.
bool TRotinasCadProd::FPossuiMovimentacao(const QString&) { return m_.Identificacao().FPossuiMovimentacao(); }

bool TRotinasCadProd::FProdutoEmFichaTecnica(const QString& CodProd)
{
    return m_.Identificacao().FProdutoEmFichaTecnica(CodProd);
}

// Reloads the sale units through the record topic, using the code now on screen, so that field
// must already hold the product wanted.
void TRotinasCadProd::PCarregaOutrasUnidades()
{
    m_.Registro().PCarregaUnidadesVenda(m_.Contexto().Visao.Texto(u"CodProd"_s));
}

// Starts a new round of grade changes. `LimparGradesAlteradas` makes the very same call, so both
// names have the same effect on the grades topic.
void TRotinasCadProd::PLimpaEdicaoGrade() { m_.Grades().IniciaAlteracao(); }
void TRotinasCadProd::PLimpaConfirmacaoGrade() { m_.Grades().FimConfirmacao(); }
// Here 0 stands for "no kind ticked". Do not mix this number with the index of `TipoGradeMarcado`,
// where 0 is the first position of the check list.
bool TRotinasCadProd::PossuiTipoGrade() { return m_.Grades().TipoMarcado() != 0; }
// Calculates nothing: it only tells whether the prices topic is in markup mode, exactly as
// `ModoMarkup` does.
bool TRotinasCadProd::CalculaPrecoMarkup() { return m_.Precos().ModoMarkup(); }
void TRotinasCadProd::PPreparaSTPorUF() { m_.Substituicao().PPreparaSTPorUF(); }
void TRotinasCadProd::PDesabilitaSTPorUF() { m_.Substituicao().PDesabilitaSTPorUF(); }
bool TRotinasCadProd::PossuiListaCsosn() { return m_.Federais().PossuiListaCsosn(); }

// Ownership goes to the federal topic; after the call the caller's pointer is empty and must not
// be used to reach the list.
void TRotinasCadProd::DefinirListaCsosn(std::unique_ptr<TColCSOSNPorProduto> Lista)
{
    m_.Federais().DefinirListaCSOSN(std::move(Lista));
}

bool TRotinasCadProd::PossuiPerfilImposto() { return m_.Registro().PossuiPerfilImposto(); }
void TRotinasCadProd::PLimpaIcmsFilial() { m_.Icms().PLimpaIcmsFilial(); }

// ---- the record

void TRotinasCadProd::PHabilitaLocalEstoque() { m_.Modos().PHabilitaLocalEstoque(); }
void TRotinasCadProd::PHabilitaAliquotaFCP() { m_.Modos().PHabilitaAliquotaFCP(); }
void TRotinasCadProd::PCursorEspera(bool Sim) { m_.Porta().CursorEspera(Sim); }
void TRotinasCadProd::PLeIndicadorArredondamento() { m_.Leiaute().PLeIndicadorArredondamento(); }
void TRotinasCadProd::PHabilitaBtDadosAdicEcommerce() { m_.Complementos().PHabilitaBtDadosAdicEcommerce(); }
void TRotinasCadProd::PCarregaAplicacoes() { m_.Aplicacoes().PCarregaAplicacoes(); }

// Replaces the sale units while keeping the same list object, which the units topic owns. The old
// entries go first, then each new one is moved across; the source list is left empty and is
// destroyed on return. A null pointer simply leaves the product without sale units.
void TRotinasCadProd::DefinirUnidadesVenda(std::unique_ptr<TColProdunid> Unidades)
{
    TColProdunid& lista = m_.Unidades().UnidadesVenda();
    esvazia(lista);
    // Taking index 0 each time hands the units over in their original order: from A, B, C it
    // extracts A, then B, then C. The loop ends because each extraction shortens the source list.
    while (Unidades && Unidades->Count() > 0)
        lista.Adicionar(Unidades->Extrair(0));
}

void TRotinasCadProd::DefinirMarkupAlterado(bool Sim) { m_.Precos().DefinirMarkupAlterado(Sim); }
void TRotinasCadProd::DefinirMarkupsGrupo(const std::array<double, 4>& Markups) { m_.Precos().DefinirMarkupsGrupo(Markups); }
// Clears all the grade lists together. Call it before a series of `PAcrescentaGradeProduto`, which
// only adds to what is there.
void TRotinasCadProd::PLimpaGradesProduto() { m_.Grades().Listas().Limpar(); }

// Adds one grade to the parallel lists: its code goes into `GradesProduto`, and the other values
// are stored under that code. `GradesGravacao` later joins them again by code, so a new attribute
// needs a line in both methods. Call it once per grade, because the code is appended without
// looking for an equal one.
void TRotinasCadProd::PAcrescentaGradeProduto(const grades::TProdgrade& Grade)
{
    TListasGradeCadProd& l = m_.Grades().Listas();
    const QString codigo = Grade.GetCodgrade();
    l.GradesProduto << codigo;
    TListasGradeCadProd::DefineValor(l.CodBarraGrade, codigo, Grade.GetCodbarra());
    // The price is kept as text with two decimals and a dot: 12.5 becomes "12.50". Further
    // decimals are rounded away here, so 3.456 is held, and later written, as 3.46.
    TListasGradeCadProd::DefineValor(l.PrecoGrade, codigo, QString::number(Grade.GetPrecograde(), 'f', 2));
    TListasGradeCadProd::DefineValor(l.GradeAtiva, codigo, Grade.GetAtiva());
    // The number becomes a mark: 1 gives "S" and any other value gives "N". `GradesGravacao`
    // compares with "S" to turn it back into a boolean.
    TListasGradeCadProd::DefineValor(l.GradeECommerce, codigo, Grade.GetEcommerce() == 1 ? u"S"_s : u"N"_s);
}

// Returns a copy, so changing the result does not alter the product's grades. `GradesEscolhidas`
// reads the same list.
QStringList TRotinasCadProd::CodigosGradesProduto() const { return m_.Grades().Listas().GradesProduto; }
void TRotinasCadProd::cbxTipoRedBaseDifalChange() { m_.Substituicao().cbxTipoRedBaseDifalChange(); }
void TRotinasCadProd::PCarregaSTPorUF(const QString& CodProd) { m_.Substituicao().PCarregaSTPorUF(CodProd); }

// ---- identification fields

void TRotinasCadProd::DefinirCodigoPendente(const QString& Codigo) { m_.DefinirCodigoPendente(Codigo); }
// Sets the last key back to 0 in the state shared by the topics, so a key already handled is not
// seen again by a later event.
void TRotinasCadProd::ZerarTeclaPressionada() { m_.Estado().TeclaPressionada = 0; }
void TRotinasCadProd::MarcarRegistroCarregado() { m_.Estado().RegistroCarregado = true; }
void TRotinasCadProd::CarregaSTPorUF() { m_.Substituicao().CarregaSTPorUF(); }
void TRotinasCadProd::PVerificaProdutoBaixarSped() { m_.Modos().PVerificaProdutoBaixarSped(); }
// A plain deletion is one with its follow-up steps, hence the false for `SemSeguimento`.
void TRotinasCadProd::PExclui() { PExclui(false); }
void TRotinasCadProd::PVisibilidadeServico() { m_.Leiaute().PVisibilidadeServico(); }
void TRotinasCadProd::VerificaUnidadesIdentificacao() { m_.Unidades().VerificaUnidades(); }
bool TRotinasCadProd::FEhKitCabecalho(const QString& Codigo) { return m_.Unidades().FEhKitCabecalho(Codigo); }
void TRotinasCadProd::DescartaUnidadesVenda() { esvazia(m_.Unidades().UnidadesVenda()); }
QString TRotinasCadProd::NivelAcesso() { return m_.Modos().NivelAcesso(); }
void TRotinasCadProd::FocarProximo() { m_.Porta().FocarProximo(); }
void TRotinasCadProd::AbrirLista(const QString& Controle) { m_.Porta().AbrirListaBusca(Controle); }
// The argument has no effect: the suppliers window opens the same way for true and false.
void TRotinasCadProd::MostrarFornecedoresProduto(bool) { m_.Porta().AbrirFornecedoresProduto(); }
void TRotinasCadProd::AbrirCadastro(const QString& Nome) { m_.Porta().AbrirCadastroForm(Nome); }
void TRotinasCadProd::MostrarJanela() { m_.Porta().MostrarJanela(); }

// ---- complements

void TRotinasCadProd::PHabilitaCamposANP() { m_.Habilitacao().PHabilitaCamposANP(); }

// The cleaning is a static function of the identification class, so it depends on the text
// received and not on the record shown.
QString TRotinasCadProd::FLimpaCaracteresDescricao(const QString& Texto)
{
    return TIdentificacaoCadProd::FLimpaCaracteresDescricao(Texto);
}

QString TRotinasCadProd::FTiraEspacosDuplos(const QString& Texto) { return TIdentificacaoCadProd::FTiraEspacosDuplos(Texto); }
bool TRotinasCadProd::FValidaRegistroANVISA() { return m_.Verificacao().FValidaRegistroANVISA(); }
bool TRotinasCadProd::FValidaCodigoMAPA() { return m_.Verificacao().FValidaCodigoMAPA(); }
bool TRotinasCadProd::FValidaCodigoEmbalagem() { return m_.Verificacao().FValidaCodigoEmbalagem(); }
bool TRotinasCadProd::FValidaCatalogoDigital(bool) { return m_.Verificacao().FValidaCatalogoDigital(); }

// ---- confirmation

void TRotinasCadProd::PGravaLogPrecos() { m_.Precos().PGravaLogPrecos(); }
void TRotinasCadProd::PGravaLogAlteracaoPreco() { m_.Precos().PGravaLogAlteracaoPreco(); }
void TRotinasCadProd::PGravaTributIcmsEmpresa(const QString& CodProd) { m_.Icms().PGravaTributIcmsEmpresa(CodProd); }
void TRotinasCadProd::PExecutaOpcao() { m_.Modos().PExecutaOpcao(); }
void TRotinasCadProd::PCancelaOperacao() { m_.Modos().PCancelaOperacao(); }
void TRotinasCadProd::VoltaCons() { m_.Pesquisa().VoltaCons(); }
void TRotinasCadProd::LimparGradesAlteradas() { m_.Grades().IniciaAlteracao(); }
bool TRotinasCadProd::GradeRedefinida() const { return m_.Grades().GradeRedefinida(); }
bool TRotinasCadProd::FValidaCampos() { return m_.Verificacao().FValidaCampos(); }

// Drops what was valid for one confirmation only: the grade changes, the redefinition mark, the
// calculated cost and sale price, and the pending cost. The rest of the record stays, unlike in
// `PLimpaEstadoRegistro`. Run it after the writing is over, since `PrecoCustoVenda` and
// `CustoPendente` have nothing left to give afterwards.
void TRotinasCadProd::ConcluirConfirmacao()
{
    m_.Grades().FimConfirmacao();
    m_.Grades().LimpaRedefinicao();
    m_.Precos().DescartaPrecoCustoVenda();
    custoPendente_ = {};
}

// ---- serial and lot

bool TRotinasCadProd::FMovimentado() { return m_.Identificacao().FPossuiMovimentacao(); }
bool TRotinasCadProd::FEhKit(const QString& Codigo) { return m_.Unidades().FEhKit(Codigo); }

// Tells whether the kind at the zero-based position `Tipo` is ticked. With "NS" on screen the
// marks become "NSN": position 1 gives true, positions 0 and 2 give false.
bool TRotinasCadProd::TipoGradeMarcado(int Tipo)
{
    const QString t = marcasGrade(m_.Contexto().Visao);
    // The range test comes first so that `at` is never reached with an index outside the text; an
    // unknown kind is simply not ticked.
    return Tipo >= 0 && Tipo < kTiposGrade && t.at(Tipo) == u'S';
}

// Unticks one kind and leaves the others as they are: position 1 of "NSN" gives "NNN". An index
// outside 0 to 2 changes nothing.
void TRotinasCadProd::DesmarcarTipoGrade(int Tipo)
{
    if (Tipo < 0 || Tipo >= kTiposGrade)
        return;
    QString t = marcasGrade(m_.Contexto().Visao);
    t[Tipo] = u'N';
    // The whole text is written back, padding included, so a shorter list on screen comes out with
    // all three positions filled.
    m_.Contexto().Visao.DefinirTexto(kListaGrade, t);
}

// ---- grades

void TRotinasCadProd::PLimpaGradesBaixar() { m_.Registro().GradesBaixar().Limpa(); }

// The lists received are not passed on: the port gets only `Composta`, which chooses how the
// grades window opens. The boolean returned is the window's own answer.
bool TRotinasCadProd::MostrarGradesProduto(TListasGradeCadProd&, bool Composta)
{
    return m_.Porta().AbrirGradesProduto(Composta);
}

// Opens the same window as `MostrarGradesProduto`, always in its composed form.
bool TRotinasCadProd::MostrarDefinicaoAutomatica(TListasGradeCadProd&) { return m_.Porta().AbrirGradesProduto(true); }

// ---- save

bool TRotinasCadProd::TemFotoNova() const { return !m_.Complementos().Foto().isEmpty(); }
QByteArray TRotinasCadProd::Foto() const { return m_.Complementos().Foto(); }

void TRotinasCadProd::PGravaFoto(const QString& CodProd)
{
    // The context's connection is handed over, so the photo belongs to whatever transaction is
    // open on it and is undone together with the rest of the product.
    m_.Complementos().PGravaFoto(m_.Contexto().Conexao, CodProd, m_.Complementos().Foto());
}

void TRotinasCadProd::PGravaListaAplic(const QString& CodProd)
{
    m_.Aplicacoes().PGravaListaAplic(m_.Contexto().Conexao, CodProd);
}

// Builds one record per grade of the product, in the order of `GradesProduto`, by looking up each
// attribute under the grade's code. Prices from the grid of prices per grade come along in a
// separate field and do not replace the grade's own price. Without grades the result is an empty
// list.
QList<TGradeGravacaoCadProd> TRotinasCadProd::GradesGravacao() const
{
    const TListasGradeCadProd& l = m_.Grades().Listas();
    // Indexed by code so that the loop below finds each price directly; if a code came twice, the
    // later price would stand.
    QHash<QString, double> precosTabela;
    for (const auto& [codigo, preco] : m_.Grades().PrecosGradeParaGravar())
        precosTabela.insert(codigo, preco);
    QList<TGradeGravacaoCadProd> lista;
    for (const QString& codigo : l.GradesProduto) {
        TGradeGravacaoCadProd g;
        g.CodGrade = codigo;
        g.CodBarra = TListasGradeCadProd::Valor(l.CodBarraGrade, codigo);
        g.PrecoGrade = TListasGradeCadProd::Valor(l.PrecoGrade, codigo).replace(u',', u'.').toDouble();
        // Filled only for grades that have a price in the grid. The others keep the field's
        // default instead of receiving a 0 that would look like a typed price.
        if (precosTabela.contains(codigo))
            g.PrecoGradeTabela = precosTabela.value(codigo);
        g.Ativa = TListasGradeCadProd::Valor(l.GradeAtiva, codigo);
        g.ECommerce = TListasGradeCadProd::Valor(l.GradeECommerce, codigo) == u"S"_s;
        lista << g;
    }
    return lista;
}

bool TRotinasCadProd::GradeMultiplasUnidades() const { return m_.Verificacao().GradeMultiplasUnidades(); }
// Gives a copy; the pending cost itself is changed through `DefinirDataCustoPendente` and cleared
// at the end of the confirmation or on a change of record.
TCustoPendenteCadProd TRotinasCadProd::CustoPendente() const { return custoPendente_; }
// Touches the date alone; the other pending values stay as they were.
void TRotinasCadProd::DefinirDataCustoPendente(const QDate& Data) { custoPendente_.DataCustoCalc = Data; }
bool TRotinasCadProd::MarkupAlterado() const { return m_.Precos().MarkupAlterado(); }
std::array<double, 4> TRotinasCadProd::MarkupsGrupo() const { return m_.Precos().MarkupsGrupo(); }

// Returns null when no cost and sale price has been calculated. Otherwise the prices topic still
// owns the value: the caller may change it through the pointer, must not delete it, and must not
// keep it past `ConcluirConfirmacao` or `PLimpaEstadoRegistro`, which discard it.
TPrecoCustoVendaCalculado* TRotinasCadProd::PrecoCustoVenda()
{
    const auto& calculado = m_.Precos().PrecoCustoVenda();
    return calculado ? const_cast<TPrecoCustoVendaCalculado*>(&*calculado) : nullptr;
}

// An empty list is reported as null, so callers need a single test to know that there are no sale
// units. The pointer refers to the units topic's own list and is not the caller's to delete.
TColProdunid* TRotinasCadProd::UnidadesVenda()
{
    TColProdunid& lista = m_.Unidades().UnidadesVenda();
    return lista.Count() > 0 ? &lista : nullptr;
}

// `Inclusao` has to tell whether the product is being included or altered; it goes unchanged to
// the substitution topic, which does the writing.
void TRotinasCadProd::GravaSTPorUF(const QString& CodProd, bool Inclusao)
{
    m_.Substituicao().GravaSTPorUF(CodProd, Inclusao);
}

// ---- enabling

bool TRotinasCadProd::FPermiteAlterarPreco(int Preco) { return m_.Identificacao().FPermiteAlterarPreco(Preco); }
QString TRotinasCadProd::FNivelAcesso() { return m_.Modos().NivelAcesso(); }
// Looks at the grades chosen for the product, not at the kind ticked on screen; `PossuiTipoGrade`
// answers the latter, and one can be true without the other.
bool TRotinasCadProd::FTemGradeSelecionada() { return !m_.Grades().Listas().GradesProduto.isEmpty(); }
void TRotinasCadProd::PAbreListaProdutoANP() { m_.Porta().AbrirListaBusca(u"DBLProdutoANP"_s); }

// ---- ICMS

bool TRotinasCadProd::FValidaSTSaida(const QString& Cst, int Regime) { return m_.Verificacao().FValidaSTSaida(Cst, Regime); }
void TRotinasCadProd::SubsTribClick() { m_.Substituicao().SubsTribClick(); }
void TRotinasCadProd::PHabilitaPrecos() { m_.Modos().PHabilitaPrecos(); }

const QList<TMotivoDesoneracaoCadProd>& TRotinasCadProd::MotivosDesoneracao() const
{
    return m_.Leiaute().MotivosDesoneracao();
}

// There is no separate setting: the reason for exemption is in use when the layout topic has at
// least one reason in its list.
bool TRotinasCadProd::UsaMotivoDesoneracao() { return !m_.Leiaute().MotivosDesoneracao().isEmpty(); }

// A list set through `DefinirTributIcmsEmpresa` takes precedence over the one the record topic
// holds. The caller receives a plain pointer and owns nothing in either case.
TColTributIcmsEmpresa* TRotinasCadProd::TributIcmsEmpresa()
{
    return icmsEmpresa_ ? icmsEmpresa_.get() : m_.Registro().TributIcmsEmpresa();
}

// Takes ownership and destroys the list set before, so pointers to that one end here. Passing null
// removes the override, and `TributIcmsEmpresa` goes back to the record's list.
void TRotinasCadProd::DefinirTributIcmsEmpresa(std::unique_ptr<TColTributIcmsEmpresa> Lista)
{
    icmsEmpresa_ = std::move(Lista);
}

// ---- layout

void TRotinasCadProd::HabilitaCamposMVA() { m_.Substituicao().HabilitaCamposMVA(); }
int TRotinasCadProd::FPadraoNFSe() { return m_.Verificacao().FPadraoNFSe(); }

// ---- prices

void TRotinasCadProd::PGuardaValoresMarkup(TValoresMarkup& Valores)
{
    // Must come before the copy: values the record topic stores through `DefinirValoresMarkup`
    // during this call are then included. In the opposite order the caller would get the earlier
    // ones.
    m_.Registro().PGuardaValoresMarkup();
    Valores = markup_;
}

void TRotinasCadProd::DefinirValoresMarkup(const QString& CodEmpresa, const std::array<double, 4>& Margens,
                                           const std::array<double, 4>& Precos, double Custo)
{
    // Filled by position: company, four margins, four prices, then the cost. As the last nine are
    // all numbers, a swap here or a reordering of the struct's fields would still compile and put
    // margins where prices belong.
    markup_ = {CodEmpresa, Margens[0], Margens[1], Margens[2], Margens[3],
               Precos[0],  Precos[1],  Precos[2],  Precos[3],  Custo};
}
bool TRotinasCadProd::FUnidadeNaoCadastrada(const QString& Unidade) { return m_.Identificacao().FUnidadeNaoCadastrada(Unidade); }
void TRotinasCadProd::MostrarCalculoCusto() { m_.Porta().AbrirCalculoCusto(); }
// Same effect as `PCursorEspera`. Each call with true needs one with false on every way out,
// errors included, or the wait cursor stays.
void TRotinasCadProd::CursorEspera(bool Sim) { m_.Porta().CursorEspera(Sim); }

// ---- substitution

void TRotinasCadProd::PPosicionaColunasST(bool ColunasMVA) { m_.Leiaute().PPosicionaColunasST(ColunasMVA); }
bool TRotinasCadProd::FValidaMvaNaoContribuinte() { return m_.Verificacao().FValidaMvaNaoContribuinte(); }
bool TRotinasCadProd::FValidaPercDiferimento() { return m_.Verificacao().FValidaPercDiferimento(); }

// ---- units and derived products

int TRotinasCadProd::TipoGrade() { return m_.Grades().TipoMarcado(); }
QStringList TRotinasCadProd::GradesEscolhidas() { return m_.Grades().Listas().GradesProduto; }
bool TRotinasCadProd::PermiteGradeBaixar() { return m_.Leiaute().PermiteGradeBaixar(); }
// Gives the list itself and not a copy: what the caller changes is changed in the record topic
// too, and `PLimpaGradesBaixar` empties this same list.
TColProdGrade& TRotinasCadProd::GradesBaixar() { return m_.Registro().GradesBaixar(); }
void TRotinasCadProd::DefinirGradeLida(int Grade) { m_.Grades().DefinirGradeLida(Grade); }

// ---- the confirmation's checks

bool TRotinasCadProd::FCSTObrigatorioAliquota() { return m_.Icms().FCSTObrigatorioAliquota(); }
bool TRotinasCadProd::FCSTFinal103070(const QString& Cst) { return m_.Substituicao().FCSTFinal103070(Cst); }
bool TRotinasCadProd::FValidaReducaoBaseST(int Linha) { return m_.Substituicao().FValidaReducaoBaseST(Linha); }
// From here on, the checks belong to different topics, so look at the topic named in each body and
// not at the neighbouring lines. The owner's boolean goes back unaltered.
bool TRotinasCadProd::CodProdExit2() { return m_.Identificacao().CodProdExit2(); }
bool TRotinasCadProd::TipoProdExit2() { return m_.Identificacao().TipoProdExit2(); }
bool TRotinasCadProd::ReferenciaExit2() { return m_.Identificacao().ReferenciaExit2(); }
bool TRotinasCadProd::RefFabricanteExit2() { return m_.Identificacao().RefFabricanteExit2(); }
bool TRotinasCadProd::CodGrupoExit2() { return m_.Identificacao().CodGrupoExit2(); }
bool TRotinasCadProd::CodSubGrupoExit2() { return m_.Identificacao().CodSubGrupoExit2(); }
bool TRotinasCadProd::FValidaFamilia() { return m_.Identificacao().FValidaFamilia(); }
bool TRotinasCadProd::DescricaoExit2() { return m_.Identificacao().DescricaoExit2(); }
// Always aimed at the main description field; the identification topic's routine takes the field
// name and could serve others.
void TRotinasCadProd::PLimpaDescricao() { m_.Identificacao().PLimpaDescricao(u"Descricao"_s, true); }
bool TRotinasCadProd::UnidadeEntExit2() { return m_.Identificacao().UnidadeEntExit2(); }
bool TRotinasCadProd::UnidadeSaidaExit2() { return m_.Identificacao().UnidadeSaidaExit2(); }
bool TRotinasCadProd::CTExit2() { return m_.Icms().CTExit2(); }
bool TRotinasCadProd::CT1Exit2() { return m_.Icms().CT1Exit2(); }
bool TRotinasCadProd::CT2Exit2() { return m_.Icms().CT2Exit2(); }
bool TRotinasCadProd::Mensagem00Exit2() { return m_.Icms().Mensagem00Exit2(); }
bool TRotinasCadProd::Mensagem01Exit2() { return m_.Icms().Mensagem01Exit2(); }
bool TRotinasCadProd::Mensagem02Exit2() { return m_.Icms().Mensagem02Exit2(); }
bool TRotinasCadProd::Mensagem03Exit2() { return m_.Icms().Mensagem03Exit2(); }
bool TRotinasCadProd::MensagemDiversosExit2() { return m_.Icms().MensagemDiversosExit2(); }
bool TRotinasCadProd::MensagemDiversos2Exit2() { return m_.Icms().MensagemDiversos2Exit2(); }
void TRotinasCadProd::MostraOutrasTributacoes() { m_.Icms().MostraOutrasTributacoes(); }
bool TRotinasCadProd::FBuscaCEST(const QString& Codigo) { return m_.Registro().FBuscaCEST(Codigo); }

QString TRotinasCadProd::FDescricaoEnquadramentoIPI(const QString& Codigo)
{
    return m_.Registro().FDescricaoEnquadramentoIPI(Codigo);
}

bool TRotinasCadProd::MultDivideExit2() { return m_.Identificacao().MultDivideExit2(); }
bool TRotinasCadProd::FatorConvBaixaExit2() { return m_.Unidades().FatorConvBaixaExit2(); }
bool TRotinasCadProd::MultDivBaixaExit2() { return m_.Unidades().MultDivBaixaExit2(); }
bool TRotinasCadProd::FUsaEstoqueLocal() { return m_.Habilitacao().FUsaEstoqueLocal(); }
bool TRotinasCadProd::CodLocalExit2() { return m_.Identificacao().CodLocalExit2(); }
bool TRotinasCadProd::FValidaProdutoBaixarUnidades() { return m_.Unidades().FValidaProdutoBaixarUnidades(); }
bool TRotinasCadProd::ControleSerieExit2() { return m_.SerieLote().ControleSerieExit2(); }
bool TRotinasCadProd::ControleLoteExit2() { return m_.SerieLote().ControleLoteExit2(); }
bool TRotinasCadProd::FProdutoSemSTSaida() { return m_.Substituicao().FProdutoSemSTSaida(); }
bool TRotinasCadProd::CodFabricExit2() { return m_.Identificacao().CodFabricExit2(); }
bool TRotinasCadProd::SegmSubTribExit2() { return m_.Substituicao().SegmSubTribExit2(); }
bool TRotinasCadProd::SegmentoIcmDiversoExit2() { return m_.Icms().SegmentoIcmDiversoExit2(); }
bool TRotinasCadProd::SegmentoIcmLucroExit2() { return m_.Substituicao().SegmentoIcmLucroExit2(); }
void TRotinasCadProd::PZeraICMSCSTIsento() { m_.Icms().PZeraICMSCSTIsento(); }

bool TRotinasCadProd::PerguntaInconsistencias(const QString& Pergunta, const QList<TInconsistenciaCadProd>& Linhas)
{
    // Passes the question and its lines to the window and returns the user's answer, so the topics
    // that collect inconsistencies need no dialog of their own.
    return m_.Porta().PerguntarInconsistencias(Pergunta, Linhas);
}

// ---- federal data and tax profiles

void TRotinasCadProd::PLimpaPerfisImposto() { m_.PerfisImposto().PLimpaPerfisImposto(); }

bool TRotinasCadProd::PMostraPerfisImposto(const TColPerfilimposto_itens& Itens)
{
    return m_.PerfisImposto().PMostraPerfisImposto(Itens);
}

bool TRotinasCadProd::FTemPerfilImpostoNaTela() const { return m_.PerfisImposto().FTemPerfilImpostoNaTela(); }
// The exact opposite of `PossuiPerfilVinculado`. It is not the opposite of
// `FTemPerfilImpostoNaTela`, which is a separate question to the same topic.
bool TRotinasCadProd::PerfisImpostoVazios() { return !m_.PerfisImposto().PossuiPerfilVinculado(); }
void TRotinasCadProd::PGravaCSOSNProduto(const QString& CodProd) { m_.Federais().PGravaCSOSNProduto(CodProd); }
void TRotinasCadProd::PGravaCodigosBeneficio(const QString& CodProd) { m_.Federais().PGravaCodigosBeneficio(CodProd); }

void TRotinasCadProd::FGravaPerfisImpostoProduto(const QString& CodProd)
{
    m_.PerfisImposto().FGravaPerfisImpostoProduto(CodProd);
}

bool TRotinasCadProd::FPerfisImpostoAbertosSemLinha() { return m_.PerfisImposto().FPerfisImpostoAbertosSemLinha(); }
bool TRotinasCadProd::PossuiPerfilVinculado() { return m_.PerfisImposto().PossuiPerfilVinculado(); }

// Asks about the product whose code is given, whereas `PossuiPerfilVinculado` takes no code and
// speaks of the profiles the topic currently holds.
bool TRotinasCadProd::ProdutoTemPerfilImposto(const QString& CodProd)
{
    return m_.PerfisImposto().ProdutoTemPerfilImposto(CodProd);
}

bool TRotinasCadProd::PerfilComSTNoEstadoDaFilial() { return m_.PerfisImposto().PerfilComSTNoEstadoDaFilial(); }
bool TRotinasCadProd::FSemCSOSN0500() { return m_.Federais().FSemCSOSN0500(); }
bool TRotinasCadProd::ListaPerfisAberta() { return m_.PerfisImposto().ListaPerfisAberta(); }
int TRotinasCadProd::QuantidadePerfisVinculados() { return m_.PerfisImposto().QuantidadePerfisVinculados(); }
bool TRotinasCadProd::FValidaNatReceita() { return m_.Federais().FValidaNatReceita(); }
bool TRotinasCadProd::CodClasFisExit2() { return m_.Federais().CodClasFisExit2(); }
bool TRotinasCadProd::FSemSTPorCSTCSOSN() { return m_.Federais().FSemSTPorCSTCSOSN(); }
bool TRotinasCadProd::FValidaGenero() { return m_.Federais().FValidaGenero(); }
bool TRotinasCadProd::FValidaCSOSN() { return m_.Federais().FValidaCSOSN(); }
bool TRotinasCadProd::CstPisCofinsExit2() { return m_.Federais().CstPisCofinsExit2(); }
bool TRotinasCadProd::FValidaParesPisCofins() { return m_.Federais().FValidaParesPisCofins(); }
bool TRotinasCadProd::FValidaEnquadramentoIPI() { return m_.Verificacao().FValidaEnquadramentoIPI(); }
bool TRotinasCadProd::FValidaCodigoEX() { return m_.Verificacao().FValidaCodigoEX(); }
bool TRotinasCadProd::FValidaCEST() { return m_.Verificacao().FValidaCEST(); }
bool TRotinasCadProd::FValidaCFOPDentroUF() { return m_.Verificacao().FValidaCFOPDentroUF(); }
bool TRotinasCadProd::FValidaCFOPForaUF() { return m_.Verificacao().FValidaCFOPForaUF(); }
bool TRotinasCadProd::FValidaCFPS() { return m_.Verificacao().FValidaCFPS(); }
bool TRotinasCadProd::FValidaCodigoTributacao() { return m_.Verificacao().FValidaCodigoTributacao(); }
int TRotinasCadProd::IdNatReceita() { return m_.Registro().IdNatReceita(); }
void TRotinasCadProd::DefinirIdNatReceita(int Id) { m_.Registro().DefinirIdNatReceita(Id); }
void TRotinasCadProd::PVisibilidadeAbasICMS(bool Manter) { m_.Registro().PVisibilidadeAbasICMS(Manter); }
bool TRotinasCadProd::FCarregaPerfisImposto() { return m_.Registro().FCarregaPerfisImposto(); }
void TRotinasCadProd::PCarregaNaturezaReceita() { m_.Leiaute().PCarregaNaturezaReceita(); }

// ---- deletion, the secondary fiscal copy and the online store's data

void TRotinasCadProd::PExclui(bool SemSeguimento) { m_.Exclusao().PExclui(SemSeguimento); }
void TRotinasCadProd::PLiberaCodigosBeneficio() { m_.Exclusao().PLiberaCodigosBeneficio(); }
void TRotinasCadProd::PCamposLimpa() { m_.Modos().PCamposLimpa(); }
void TRotinasCadProd::BtCancelarClick() { m_.Modos().BtCancelarClick(); }
// Const twin of the `TipoGrade` above, with the same result: 0 when no kind is ticked, as
// `PossuiTipoGrade` relies on.
int TRotinasCadProd::TipoGrade() const { return m_.Grades().TipoMarcado(); }
void TRotinasCadProd::PCopiaParaRemoto(const QString& CodProd) { m_.BancoFiscal().PCopiaParaRemoto(CodProd); }
void TRotinasCadProd::PGravaEspelhoMercadoria(const QString& CodProd) { m_.BancoFiscal().PGravaEspelhoMercadoria(CodProd); }
void TRotinasCadProd::PLiberaObjetosFechamento() { m_.DadosAdicEcom().PLiberaDadosAdicEcom(); }

void TRotinasCadProd::PCarregaDadosAdicEcom(const QString& CodProd, int PrecoIndice, double Preco)
{
    m_.DadosAdicEcom().PCarregaDadosAdicEcom(CodProd, PrecoIndice, Preco);
}

// A refusal of the store raises, and the confirmation undoes the inclusion.
bool TRotinasCadProd::PGravaDadosAdicEcommerce(const QString& CodProd)
{
    // `Inclusao()` is read from the shared state at the moment of writing, so the state must still
    // be that of the operation being confirmed. The true below only means that nothing was raised;
    // there is no path that returns false.
    m_.DadosAdicEcom().PGravaDadosAdicEcom(CodProd, m_.Estado().Inclusao());
    return true;
}

bool TRotinasCadProd::FValidaDadosECommerce() { return m_.DadosAdicEcom().FValidaDadosECommerce(); }

// The service-type list and its check, and the NFS-e activity window the
// window holds: loaded with each product shown, its links written in the
// confirmation's transaction and removed in the deactivation's.
void TRotinasCadProd::PAbreListaTipoServico(bool Abre) { m_.Federais().PAbreListaTipoServico(Abre); }
bool TRotinasCadProd::FValidaTipoServico() { return m_.Federais().FValidaTipoServico(); }
bool TRotinasCadProd::FUtilizaNFSe() { return configuracoesFiscais::FUtilizaNFSe(m_.Contexto().Conexao); }
bool TRotinasCadProd::PossuiAtividadeNFSe() { return m_.Porta().PossuiAtividadeServico(); }
QString TRotinasCadProd::ExibirTributacaoServico() { return m_.Porta().ExibirTributacaoServico(); }

void TRotinasCadProd::PCarregaServicoAtividade(const QString& CodProd, bool Copiando)
{
    m_.Porta().CarregarServicoAtividade(CodProd, Copiando);
}

void TRotinasCadProd::MostrarAtividadeServico(const QString& Opcao, const QString& CodProd, const QString& TipoProd,
                                              const QString& Descricao)
{
    m_.Porta().MostrarServicoAtividade(Opcao, CodProd, TipoProd, Descricao);
}

// A copy: the window takes the mode and, when the description passes its
// check, the product being included under that description.
void TRotinasCadProd::PCopiaAtividadeServico()
{
    // Checked in a statement of its own, before the text is read, so the description passed on is
    // the one left on screen by the check. If it fails, the mode is still passed, with an empty
    // description.
    const bool descrita = m_.Identificacao().DescricaoExit2();
    m_.Porta().PrepararCopiaServicoAtividade(
        m_.Estado().Opcao, descrita ? m_.Contexto().Visao.Texto(u"Descricao"_s).trimmed() : QString());
}

void TRotinasCadProd::GravaServicoAtividade(const QString& CodProd)
{
    // Writing on the context's connection keeps the links within the product's transaction. The
    // mode is not a parameter: the window uses the one it was given before.
    m_.Porta().GravarServicoAtividade(CodProd, m_.Contexto().Conexao);
}

// Mode "E": the links of the product's services deleted, none written.
void TRotinasCadProd::PExcluiAtividadesServico()
{
    // The mode has to be set before the write, because the call below receives only the code and
    // the connection and takes what to do from the window's mode.
    m_.Porta().DefinirModoServicoAtividade(u"E"_s);
    m_.Porta().GravarServicoAtividade(m_.Contexto().Visao.Texto(u"CodProd"_s).trimmed(), m_.Contexto().Conexao);
}

// ---- the other topics and the window
//
// Handed to the topic or to the window that owns each. Only the online
// store's three (its screens, its warning on a parent product's active
// state, whether the branch uses it) do nothing yet: the register shows no
// store control until those screens are part of the program.

void TRotinasCadProd::PHabilitaCamposAnvisa() { m_.Habilitacao().PHabilitaCamposAnvisa(); }
void TRotinasCadProd::PRecarregaMarcas() { m_.Porta().CarregarMarcas(); }
void TRotinasCadProd::PFechaAplicacoes() { m_.Aplicacoes().PFechaAplicacoes(); }
QList<TUnidadePendenteCadProd> TRotinasCadProd::UnidadesPendentes() { return m_.Unidades().UnidadesPendentes(); }
// -1 is outside the valid grade indexes, so no grade counts as the one already read and the next
// one is treated as new.
void TRotinasCadProd::PReiniciaIndiceGrade() { m_.Grades().DefinirGradeLida(-1); }
void TRotinasCadProd::PLiberaGradeGravacao() { m_.Grades().PLiberaGradeGravacao(); }
void TRotinasCadProd::PCarregaTributosCopia(const QString& CodProdCopiado)
{
    m_.Federais().PCarregaTributosCopia(CodProdCopiado);
}
void TRotinasCadProd::DefinirGradeAlterada() { m_.Grades().DefinirGradeAlterada(); }
std::optional<TCodigoDescricaoCadProd> TRotinasCadProd::LocalizaGrupo() { return m_.Porta().LocalizarGrupo(); }
std::optional<TCodigoDescricaoCadProd> TRotinasCadProd::LocalizaFabricante()
{
    return m_.Porta().LocalizarFabricante();
}
bool TRotinasCadProd::ValidaFornecedorPrincipal() { return m_.Porta().ValidarFornecedorPrincipal(); }
// Opens one of the two store windows, chosen by the shared store state. When no store screens are
// registered, the user gets a message instead. `AposInclusao` matters only for the second window,
// where it lifts the demand for a record in alteration or consultation.
void TRotinasCadProd::PAbreDadosEcommerce(bool AposInclusao)
{
    IVisaoCadProd& v = m_.Contexto().Visao;
    const QString codigo = v.Texto(u"CodProd"_s).trimmed();
    // The screens come from a registry and may be absent, so the pointer is tested before each
    // use.
    const auto& telas = Registro<IEcommerceProduto>::atual();
    // The store's product data when the installation keeps them, else its
    // view of a product already stored.
    if (m_.Estado().EstadoECommerce == 1) {
        if (telas)
            telas->AbrirDadosProdutoEcommerce(codigo);
        else
            TMessageUtil::MostrarInformacao(u"Rotina não implementada!"_s);
        return;
    }
    // An enabled code field is taken as a sign that no stored product is on screen, just like an
    // empty code. Right after an inclusion the product already exists although the field may still
    // be enabled, and so `AposInclusao` skips this test.
    if (!AposInclusao && (codigo.isEmpty() || v.Habilitado(u"CodProd"_s))) {
        TMessageUtil::MostrarInformacao(
            u"Só é possível visualizar os Dados E-Comerce em modo de alteração ou consulta."_s);
        return;
    }
    if (telas)
        telas->AbrirVisaoEcommerce(codigo);
    else
        TMessageUtil::MostrarInformacao(u"Rotina não implementada!"_s);
}

QString TRotinasCadProd::MensagemAlteracaoAtivo(const QString& CodProd, bool NovoAtivo)
{
    // The data object lives only for this call and works on the context's connection, so it also
    // sees what the open transaction has written so far.
    return TDmProdutoECommerce(m_.Contexto().Conexao).MensagemAlteracaoAtivo(CodProd, NovoAtivo);
}
void TRotinasCadProd::GravaGradesBaixar(const QString& CodProd) { m_.Unidades().GravaGradesBaixar(CodProd); }
void TRotinasCadProd::AtualizaCustoLista(const QString& CodProd) { m_.Precos().AtualizaCustoLista(CodProd); }
bool TRotinasCadProd::FTemProdGrade() { return m_.Registro().FTemProdGrade(); }
// Read from the screen and trimmed, so a field holding only spaces counts as no main supplier.
QString TRotinasCadProd::CodFornecedorPrincipal() const { return m_.Contexto().Visao.Texto(u"edCodFornec"_s).trimmed(); }
void TRotinasCadProd::PGravaLogPrecosUnidade(const QString& CodProd, const QString& Unidade,
                                             const std::array<double, 4>& Precos)
{
    m_.Precos().PGravaLogPrecosUnidade(CodProd, Unidade, Precos);
}
void TRotinasCadProd::PAtivaPrecoPorMarkup() { m_.Precos().PAtivaPrecoPorMarkup(); }
// True only when the store parameters exist and their flag is on; an installation without these
// parameters counts as not using the store.
bool TRotinasCadProd::UtilizaECom()
{
    const auto ecommerce = ParametrosDaConexao(m_.Contexto().Conexao)->RetornaParamECommerce();
    return ecommerce && ecommerce->UtilizaECom;
}
void TRotinasCadProd::PCarregaMarcas() { m_.Porta().CarregarMarcas(); }
void TRotinasCadProd::PCarregaMateriaisEmbalagem() { m_.Complementos().PCarregaMateriaisEmbalagem(); }
bool TRotinasCadProd::MostrarCalculoMarkup(TValoresMarkup& Valores, int DecimaisPreco, const QString& Descricao,
                                           const QString& CodGrupo, const QString& CodProd)
{
    // `Valores` goes to the window by reference, so the caller's own struct is what the dialog
    // works on; the boolean is the dialog's answer.
    return m_.Porta().MostrarCalculoMarkup(Valores, DecimaisPreco, Descricao, CodGrupo, CodProd);
}
std::optional<TPrecoCustoVendaCalculado> TRotinasCadProd::MostrarCalculoCustoVenda(const QString& CodProd,
                                                                                   const QString& Descricao)
{
    // An empty optional means that no calculation came back, which differs from a calculation
    // whose values are zero.
    return m_.Porta().MostrarCalculoCustoVenda(CodProd, Descricao);
}
bool TRotinasCadProd::ValidaMarca() { return m_.Porta().ValidarMarca(); }
bool TRotinasCadProd::FValidaGradesBaixar() { return m_.Unidades().FValidaGradesBaixar(); }
// The same check as `ValidaFornecedorPrincipal`, reached under another name.
bool TRotinasCadProd::ValidaFornecedor() { return m_.Porta().ValidarFornecedorPrincipal(); }

// The window's dialogs of the tax pages: the CSOSN per product, the revenue
// nature search, the benefit codes, the tax-profile search and register and
// the partner product choice.
std::optional<std::unique_ptr<TColCSOSNPorProduto>> TRotinasCadProd::MostrarCSOSNPorProduto(
    const TColCSOSNPorProduto* Lista, const QString& CodProd, bool Editavel)
{
    // Whether a tax profile is linked is added here, so the calling topic does not have to know
    // it. The result has two levels: an empty optional means that no list came back, while an
    // optional holding a null pointer is a returned answer without a list. Test the optional
    // before the pointer.
    return m_.Porta().MostrarCSOSNPorProduto(Lista, CodProd, Editavel, m_.PerfisImposto().PossuiPerfilVinculado());
}
std::optional<TNatReceita> TRotinasCadProd::PesquisarNatReceita() { return m_.Porta().PesquisarNatReceita(); }
void TRotinasCadProd::MostrarCodigosBeneficio(const TProduto& Produto, TColCodigobeneficio& Lista, const QString& Opcao)
{
    m_.Porta().MostrarCodigosBeneficio(Produto, Lista, Opcao);
}
std::optional<std::pair<int, QString>> TRotinasCadProd::PesquisarPerfilImposto()
{
    return m_.Porta().PesquisarPerfilImposto();
}
void TRotinasCadProd::MostrarPerfilImposto(int Id) { m_.Porta().MostrarPerfilImposto(Id); }
std::optional<int> TRotinasCadProd::EscolherProdutoParceiro(const TJSONRetornoPesquisa& Produtos)
{
    // An empty optional means that no partner product was chosen; test it before using the number,
    // since 0 would be a value like any other.
    return m_.Porta().EscolherProdutoParceiro(Produtos);
}

// The prices typed in the grid of prices per grade, written in the
// confirmation's transaction: a failure rolls the whole product back, with
// the reason given.
void TRotinasCadProd::FGravaPrecosGrade(const QString& CodProd)
{
    // Grades are updated one by one, so a failure at the third leaves two already updated. The
    // error must therefore leave this method: if it were swallowed here, the confirmation could
    // commit with only part of the prices.
    try {
        grades::TGradesProdutoDao dao(m_.Contexto().Conexao);
        // Takes the same pairs of grade and price that `GradesGravacao` reports as the table
        // price. With no prices in the grid the loop does nothing.
        for (const auto& [grade, preco] : m_.Grades().PrecosGradeParaGravar())
            dao.AtualizaPrecoGrade(CodProd, grade, preco);
    } catch (const std::exception& e) {
        // The original exception goes along with the new text, so its reason ends the message
        // shown. Only errors derived from `std::exception` get this prefix; others pass through
        // unchanged.
        db::RelancarComMensagem(
            u"Ocorreu um erro ao gravar os dados dos preços das grades!\rMotivo: "_s + MensagemDe(e), e);
    }
}
