/*
 * Keeps the ICMS figures of a tax profile by state, in two layers: a grid of text rows, one per
 * state, for the taxation on screen, and a store of numeric rows for the profile's taxations,
 * keyed by taxation and UF. CarregaDoModelo fills the store, PMostraTributacaoUF copies one
 * taxation to the grid, and edits enter through AlteraCelula, which picks the column's validator.
 * FValidaTributacaoUF examines the grid as a whole, PGravaTributacaoUF writes it back to the
 * store, and PreencheLinhasModelo builds the model rows. Mode, regime and allowed CFOPs come from
 * the context, asked again at each check.
 */
#include "registers/taxes/perfil/tributacao_uf_perfil.h"

#include "core/funcoes/message_util.h"
#include "model/impostos/beneficios/motivo_desoneracao_controller.h"
#include "model/impostos/perfil/perfilimposto_controller.h"
#include "model/impostos/perfil/perfilimposto_tributacao_uf.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The order here does not matter, since PCriaEstados sorts the rows.
const QStringList& ufEstados()
{
    static const QStringList lista = {
        u"AC"_s, u"AL"_s, u"AP"_s, u"AM"_s, u"BA"_s, u"CE"_s, u"DF"_s, u"ES"_s, u"GO"_s,
        u"MA"_s, u"MT"_s, u"MS"_s, u"MG"_s, u"PR"_s, u"PB"_s, u"PA"_s, u"PE"_s, u"PI"_s,
        u"RJ"_s, u"RN"_s, u"RS"_s, u"RO"_s, u"RR"_s, u"SC"_s, u"SE"_s, u"SP"_s, u"TO"_s,
    };
    return lista;
}

// Blank and "0" are different answers in this grid: a blank means nothing was given, a zero is a
// value.
bool ufBranco(const QString& Texto)
{
    return Texto.trimmed().isEmpty();
}

// A cell's number: the decimal comma (or point); nullopt when the text is no
// number. A blank cell reads 0.
std::optional<double> ufNumero(const QString& Texto)
{
    QString t = Texto.trimmed();
    if (t.isEmpty())
        return 0.0;
    // "12,5" reads as 12.5. A thousands point is not understood: "1.234,5" becomes "1.234.5",
    // which is no number.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

// Text that is no number counts as 0 here, so callers that must tell the two apart use ufNumero.
double ufValor(const QString& Texto)
{
    return ufNumero(Texto).value_or(0.0);
}

// A stored number as a cell shows it: the decimal comma, the ICMS rate
// with two places.
QString ufTexto(double Valor, bool DuasCasas = false)
{
    // 18 shows as "18,00" with two places and as "18" without; 15 significant digits keep binary
    // rounding noise out of the cell.
    QString t = DuasCasas ? QString::number(Valor, 'f', 2) : QString::number(Valor, 'g', 15);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

// Characters 2 and 3 of the trimmed CST (the CST without its origin digit).
QString ufSemOrigem(const QString& Cst)
{
    // "040" gives "40". The three-digit form is needed, which is why the CST validator refuses
    // anything shorter.
    return Cst.trimmed().mid(1, 2);
}

// Shared by the CST and CFOP validators, so both sides of a bad pair give the same message.
QString ufMensagemPar(const QString& Cst, const QString& Cfop)
{
    return u"CFOP \""_s + Cfop + u"\" não cadastrado para o CST \""_s + Cst + u"\"."_s;
}

}  // namespace

// The view may be null; each use of it is guarded. The state rows exist from construction on.
TTributacaoUFPerfil::TTributacaoUFPerfil(IVisaoTributacaoUF* Visao) : visao_(Visao)
{
    PCriaEstados();
}

TTributacaoUFPerfil::~TTributacaoUFPerfil() = default;

TContextoTributacaoPerfil TTributacaoUFPerfil::Contexto() const
{
    // Without a provider the checks run on a default context instead of failing.
    return contexto_ ? contexto_() : TContextoTributacaoPerfil{};
}

// Starts the grid over with one empty row per state; whatever was typed is lost, the store is not
// touched.
void TTributacaoUFPerfil::PCriaEstados()
{
    linhas_.clear();
    for (const QString& uf : ufEstados()) {
        TLinhaTributacaoUF l;
        l.UF = uf;
        linhas_.append(l);
    }
    // The set is indexed on UF: the grid shows the states alphabetically.
    std::sort(linhas_.begin(), linhas_.end(),
              [](const TLinhaTributacaoUF& A, const TLinhaTributacaoUF& B) { return A.UF < B.UF; });
}

void TTributacaoUFPerfil::PCarregaMotivosDesoneracao()
{
    motivos_.clear();
    // The default entry goes first and remains as the only choice when the controller returns no
    // list.
    motivos_.append(TMotivoDesoneracaoUF{});
    const auto lista = TMotivoDesoneracaoController::getInstancia()->RetornaMotivos();
    if (!lista)
        return;
    for (const TMotivoDesoneracao* m : lista->Itens())
        motivos_.append({m->GetCodigoMotivo(), m->GetDescricaoMotivo(), m->GetCodigosTributarios()});
}

int TTributacaoUFPerfil::LinhaDaUF(const QString& UF) const
{
    for (int i = 0; i < linhas_.size(); ++i)
        if (linhas_.at(i).UF == UF)
            return i;
    return -1;
}

// Gives the field behind a column for reading or writing. The row is not checked here, so callers
// must pass a valid one, and the reference is good only until the rows are rebuilt.
QString& TTributacaoUFPerfil::celula(int Linha, TColunaUF Coluna)
{
    TLinhaTributacaoUF& l = linhas_[Linha];
    switch (Coluna) {
    case TColunaUF::UF: return l.UF;
    case TColunaUF::CST: return l.CST;
    case TColunaUF::CSOSN: return l.CSOSN;
    case TColunaUF::CFOP: return l.CFOP;
    case TColunaUF::AliquotaICMS: return l.AliquotaICMS;
    case TColunaUF::BaseICMS: return l.BaseICMS;
    case TColunaUF::AliquotaST: return l.AliquotaST;
    case TColunaUF::BaseST: return l.BaseST;
    case TColunaUF::MVAST: return l.MVAST;
    case TColunaUF::AliquotaFCP: return l.AliquotaFCP;
    case TColunaUF::AliquotaFCPST: return l.AliquotaFCPST;
    case TColunaUF::MostraMotivoDesoneracao: break;
    }
    return l.Definido;  // not reached for the reason column (see Celula)
}

QString TTributacaoUFPerfil::Celula(int Linha, TColunaUF Coluna) const
{
    // The row stores the reason's code, while the cell shows its description; a code not in the
    // loaded reasons shows blank.
    if (Coluna == TColunaUF::MostraMotivoDesoneracao) {
        const int codigo = linhas_.at(Linha).MotivoDesoneracao;
        for (const TMotivoDesoneracaoUF& m : motivos_)
            if (m.Codigo == codigo)
                return m.Descricao;
        return {};
    }
    // The cast lets reading share the column switch of celula; the text is returned by value, so
    // nothing can be changed through it.
    return const_cast<TTributacaoUFPerfil*>(this)->celula(Linha, Coluna);
}

void TTributacaoUFPerfil::PDefineColunasCSTCSOSN(bool& CSTEditavel, bool& CSOSNEditavel) const
{
    const TContextoTributacaoPerfil c = Contexto();
    CSTEditavel = true;
    CSOSNEditavel = true;
    // An exit operation in regime "S" opens CSOSN and closes CST; any other regime does the
    // opposite. With neither entry nor exit both stay open. The test further down must come last,
    // because it reopens what this one closed.
    if (c.OperacaoSaida) {
        const bool simples = c.Regime == u"S"_s;
        CSTEditavel = !simples;
        CSOSNEditavel = simples;
    }
    // Over the sub-limit both codes are required, so both stay open; an
    // entry-kind operation type takes both too.
    if (c.OperacaoEntrada || c.FilialExcessoSublimite) {
        CSTEditavel = true;
        CSOSNEditavel = true;
    }
}

bool TTributacaoUFPerfil::ColunaEditavel(int Linha, TColunaUF Coluna) const
{
    if (Linha < 0 || Linha >= linhas_.size() || !Contexto().Editando() || Coluna == TColunaUF::UF)
        return false;
    bool cst = true;
    bool csosn = true;
    switch (Coluna) {
    // The comma operator fills both flags first and then returns the one this column needs.
    case TColunaUF::CST: return PDefineColunasCSTCSOSN(cst, csosn), cst;
    case TColunaUF::CSOSN: return PDefineColunasCSTCSOSN(cst, csosn), csosn;
    // The reasons offered depend on the CST, so without one there is nothing to choose from.
    case TColunaUF::MostraMotivoDesoneracao: return !ufBranco(linhas_.at(Linha).CST);
    default: return true;
    }
}

// The single way in for typed text. The validator runs while the cell still holds its old value
// and reads the other cells of the row for pair checks. The state is fixed, and the reason is set
// through DefinirMotivo, so both columns are turned away.
bool TTributacaoUFPerfil::AlteraCelula(int Linha, TColunaUF Coluna, const QString& Texto)
{
    if (Linha < 0 || Linha >= linhas_.size() || Coluna == TColunaUF::UF ||
        Coluna == TColunaUF::MostraMotivoDesoneracao)
        return false;
    bool aceito = true;
    switch (Coluna) {
    case TColunaUF::CST: aceito = cdsTributacaoUFCSTValidate(Linha, Texto); break;
    case TColunaUF::CSOSN: aceito = cdsTributacaoUFCSOSNValidate(Linha, Texto); break;
    case TColunaUF::CFOP: aceito = cdsTributacaoUFCFOPValidate(Linha, Texto); break;
    case TColunaUF::AliquotaICMS: aceito = cdsTributacaoUFAliquotaICMSValidate(Linha, Texto); break;
    case TColunaUF::BaseICMS: aceito = cdsTributacaoUFBaseICMSValidate(Linha, Texto); break;
    case TColunaUF::AliquotaST: aceito = cdsTributacaoUFAliquotaSTValidate(Linha, Texto); break;
    case TColunaUF::BaseST: aceito = cdsTributacaoUFBaseSTValidate(Linha, Texto); break;
    case TColunaUF::MVAST: aceito = cdsTributacaoUFMVASTValidate(Linha, Texto); break;
    case TColunaUF::AliquotaFCP: aceito = cdsTributacaoUFAliquotaFCPValidate(Linha, Texto); break;
    case TColunaUF::AliquotaFCPST: aceito = cdsTributacaoUFAliquotaFCPSTValidate(Linha, Texto); break;
    default: break;
    }
    // A refused text leaves the cell blank; the former value does not come back.
    celula(Linha, Coluna) = aceito ? Texto.trimmed() : QString();
    // Must follow the write above, since it compares the CST now in the row with the one noted on
    // entering.
    if (Coluna == TColunaUF::CST)
        cdsTributacaoUFCSTChange(Linha);
    if (visao_)
        visao_->AtualizarGrade();
    return aceito;
}

// Takes the code as given; it is MotivosDaLinha that narrows the choice to the row's CST.
void TTributacaoUFPerfil::DefinirMotivo(int Linha, int Codigo)
{
    if (Linha < 0 || Linha >= linhas_.size())
        return;
    linhas_[Linha].MotivoDesoneracao = Codigo;
    if (visao_)
        visao_->AtualizarGrade();
}

void TTributacaoUFPerfil::dbgTributacaoPorUFColEnter(int Linha, TColunaUF Coluna)
{
    if (Linha < 0 || Linha >= linhas_.size() || !Contexto().Editando())
        return;
    // The CST is noted on entering its column so that cdsTributacaoUFCSTChange can later tell a
    // real change from the same code typed again. One value serves the whole grid, so the column
    // must be entered before it is edited.
    if (Coluna == TColunaUF::CST)
        cstAoEntrar_ = linhas_.at(Linha).CST;
    else if (Coluna == TColunaUF::MostraMotivoDesoneracao && !ufBranco(linhas_.at(Linha).CST) && visao_)
        visao_->AbrirListaMotivos();
}

void TTributacaoUFPerfil::dbgTributacaoPorUFColExit(int Linha, TColunaUF Coluna)
{
    // Base and rate follow the CST only in mode 2; in mode 1 leaving the cell keeps them as typed.
    if (Coluna == TColunaUF::CST && Linha >= 0 && Linha < linhas_.size() && Contexto().ModoPerfil == 2)
        PAjustaBasePorCST(Linha);
}

// Clicking a reason cell takes the same path as entering it, so the list can be opened again when
// the column is already current.
void TTributacaoUFPerfil::dbgTributacaoPorUFCellClick(int Linha, TColunaUF Coluna)
{
    if (Coluna == TColunaUF::MostraMotivoDesoneracao)
        dbgTributacaoPorUFColEnter(Linha, Coluna);
}

bool TTributacaoUFPerfil::dbgTributacaoPorUFKeyPress(QChar Tecla)
{
    // QChar(8) is backspace. The minus sign is let through, and a negative value is then refused
    // by the column's validator with its message.
    return Tecla == QChar(8) || Tecla == QLatin1Char(',') || Tecla == QLatin1Char('-') ||
           (Tecla >= QLatin1Char('0') && Tecla <= QLatin1Char('9'));
}

// For CST "040" the reasons whose CSTs contain "40" are returned, plus the entry with code 0,
// which allows the reason to be taken away. A blank CST or a row out of range leaves only code 0.
QList<TMotivoDesoneracaoUF> TTributacaoUFPerfil::MotivosDaLinha(int Linha) const
{
    QList<TMotivoDesoneracaoUF> r;
    const QString cst = Linha >= 0 && Linha < linhas_.size() ? ufSemOrigem(linhas_.at(Linha).CST) : QString();
    for (const TMotivoDesoneracaoUF& m : motivos_)
        if (m.Codigo == 0 || (!cst.isEmpty() && m.CSTs.contains(cst)))
            r.append(m);
    return r;
}

// Typed values are examined only in modes 1 and 2; in the others the validators accept the text
// unseen.
bool TTributacaoUFPerfil::validaCampo() const
{
    const int modo = Contexto().ModoPerfil;
    return !linhas_.isEmpty() && (modo == 1 || modo == 2);
}

// Returns false in each case, so a validator can warn, clear the cell and refuse in one return
// statement.
bool TTributacaoUFPerfil::recusa(int Linha, TColunaUF Coluna, const QString& Mensagem)
{
    TMessageUtil::MostrarAlerta(Mensagem);
    celula(Linha, Coluna).clear();
    return false;
}

// The common rule of the percentage columns: blank passes, zero passes, "-1" is refused with the
// column's message.
bool TTributacaoUFPerfil::recusaNegativo(int Linha, TColunaUF Coluna, const QString& Texto, const QString& Mensagem)
{
    if (ufBranco(Texto) || !validaCampo())
        return true;
    const std::optional<double> v = ufNumero(Texto);
    // Text that is no number is cleared and refused without a message.
    if (!v)
        return celula(Linha, Coluna).clear(), false;
    if (*v < 0)
        return recusa(Linha, Coluna, Mensagem);
    return true;
}

// Goes from the cheapest test to the dearest: "40" is refused for its length before the controller
// is asked. Skipped while a stored taxation is being shown, so old rows are not judged again.
bool TTributacaoUFPerfil::cdsTributacaoUFCSTValidate(int Linha, const QString& Texto)
{
    if (ufBranco(Texto) || !validaCampo() || preenchendo_)
        return true;
    const QString cst = Texto.trimmed();
    if (cst.size() < 3)
        return recusa(Linha, TColunaUF::CST, u"CST inválido."_s);
    auto* controle = TPerfilImpostoController::getInstancia();
    if (controle->CSTInvalido(cst))
        return recusa(Linha, TColunaUF::CST, u"CST não cadastrado."_s);
    // The pair can be checked only once the row has a CFOP; when the CST is typed first, the CFOP
    // validator makes this check.
    const QString cfop = linhas_.at(Linha).CFOP.trimmed();
    if (!cfop.isEmpty() && controle->CSTCFOPInvalido(cst, cfop))
        return recusa(Linha, TColunaUF::CST, ufMensagemPar(cst, cfop));
    return true;
}

bool TTributacaoUFPerfil::cdsTributacaoUFCSOSNValidate(int Linha, const QString& Texto)
{
    if (ufBranco(Texto) || !validaCampo() || preenchendo_)
        return true;
    const QString csosn = Texto.trimmed();
    // "102" is too short, "0102" goes on to the lookup. No pairing with the CFOP is checked for
    // this code.
    if (csosn.size() < 4)
        return recusa(Linha, TColunaUF::CSOSN, u"CSOSN inválido."_s);
    if (TPerfilImpostoController::getInstancia()->CSOSNInvalido(csosn))
        return recusa(Linha, TColunaUF::CSOSN, u"CSOSN não cadastrado."_s);
    return true;
}

// The CFOP must have at least four characters, be registered, and belong to the marked operation
// types, in that order. The pair with the CST comes last, because there it is the CST that gives
// way and the CFOP is still accepted.
bool TTributacaoUFPerfil::cdsTributacaoUFCFOPValidate(int Linha, const QString& Texto)
{
    if (ufBranco(Texto) || !validaCampo() || preenchendo_)
        return true;
    const QString cfop = Texto.trimmed();
    if (cfop.size() <= 3)
        return recusa(Linha, TColunaUF::CFOP, u"CFOP inválido."_s);
    auto* controle = TPerfilImpostoController::getInstancia();
    if (controle->CFOPInvalido(cfop))
        return recusa(Linha, TColunaUF::CFOP, u"CFOP não cadastrado."_s);
    QString mensagem;
    if (!FValidaCFOPOperacoes(cfop, mensagem))
        return recusa(Linha, TColunaUF::CFOP, mensagem);
    const QString cst = linhas_.at(Linha).CST.trimmed();
    if (!cst.isEmpty() && controle->CSTCFOPInvalido(cst, cfop)) {
        // The CFOP stays; the CST that does not go with it goes.
        TMessageUtil::MostrarAlerta(ufMensagemPar(cst, cfop));
        linhas_[Linha].CST.clear();
    }
    return true;
}

// Only the lower limit is checked on typing; a rate above 100 gets its warning in
// PGravaTributacaoUF.
bool TTributacaoUFPerfil::cdsTributacaoUFAliquotaICMSValidate(int Linha, const QString& Texto)
{
    return recusaNegativo(Linha, TColunaUF::AliquotaICMS, Texto, u"Alíquota ICMS não pode ser menor 0%."_s);
}

bool TTributacaoUFPerfil::cdsTributacaoUFBaseICMSValidate(int Linha, const QString& Texto)
{
    return recusaNegativo(Linha, TColunaUF::BaseICMS, Texto, u"Base de ICMS não pode ser menor 0%."_s);
}

bool TTributacaoUFPerfil::cdsTributacaoUFAliquotaSTValidate(int Linha, const QString& Texto)
{
    return recusaNegativo(Linha, TColunaUF::AliquotaST, Texto, u"Alíquota ICMS ST não pode ser menor 0%."_s);
}

bool TTributacaoUFPerfil::cdsTributacaoUFBaseSTValidate(int Linha, const QString& Texto)
{
    return recusaNegativo(Linha, TColunaUF::BaseST, Texto, u"Base de ICMS ST não pode ser menor 0%."_s);
}

bool TTributacaoUFPerfil::cdsTributacaoUFMVASTValidate(int Linha, const QString& Texto)
{
    return recusaNegativo(Linha, TColunaUF::MVAST, Texto, u"MVA do ST não pode ser menor 0%."_s);
}

bool TTributacaoUFPerfil::cdsTributacaoUFAliquotaFCPValidate(int Linha, const QString& Texto)
{
    return recusaNegativo(Linha, TColunaUF::AliquotaFCP, Texto, u"Alíquota FCP não pode ser menor 0%."_s);
}

bool TTributacaoUFPerfil::cdsTributacaoUFAliquotaFCPSTValidate(int Linha, const QString& Texto)
{
    if (ufBranco(Texto) || !validaCampo())
        return true;
    const std::optional<double> v = ufNumero(Texto);
    // Exactly 2 passes and "2,01" is refused. Text that is no number skips this test and is
    // cleared by the shared check below.
    if (v && *v > 2)
        return recusa(Linha, TColunaUF::AliquotaFCPST,
                      u"O valor percentual da alíquota FCP ST não poder ser superior a 2%."_s);
    return recusaNegativo(Linha, TColunaUF::AliquotaFCPST, Texto, u"Alíquota FCP ST não pode ser menor 0%."_s);
}

void TTributacaoUFPerfil::cdsTributacaoUFCSTChange(int Linha)
{
    const int modo = Contexto().ModoPerfil;
    if (modo != 1 && modo != 2)
        return;
    TLinhaTributacaoUF& l = linhas_[Linha];
    // A reason belongs to the CST it was chosen for: going from "040" to "041" drops it, typing
    // "040" again keeps it.
    if (l.MotivoDesoneracao != 0 && l.CST.trimmed() != cstAoEntrar_.trimmed())
        l.MotivoDesoneracao = 0;
}

// Writes straight into the row, without validators or a range check, so the caller must have
// checked the row. "000" sets the base to 100 and leaves the rate; "060" sets both to zero; a CST
// such as "020" changes nothing and skips the repaint.
void TTributacaoUFPerfil::PAjustaBasePorCST(int Linha)
{
    TLinhaTributacaoUF& l = linhas_[Linha];
    const QString cst = ufSemOrigem(l.CST);
    if (cst == u"00"_s) {
        l.BaseICMS = u"100"_s;
    } else if (cst == u"30"_s || cst == u"40"_s || cst == u"41"_s || cst == u"60"_s) {
        l.BaseICMS = u"0"_s;
        l.AliquotaICMS = u"0"_s;
    } else {
        return;
    }
    if (visao_)
        visao_->AtualizarGrade();
}

bool TTributacaoUFPerfil::FValidaCFOPOperacoes(const QString& Cfop, QString& Mensagem) const
{
    // An empty list of allowed CFOPs matches nothing, so each CFOP is then refused. The message is
    // written only on refusal.
    const QStringList lista = Contexto().CfopsOperacoes;
    if (lista.contains(Cfop.trimmed()))
        return true;
    Mensagem = u"O CFOP \""_s + Cfop + u"\" não corresponde "_s +
               u"a um dos CFOPs do(s) tipo de operação selecionado(s).\r"_s;
    // With 11 or more allowed CFOPs the message ends after its first sentence, without the list.
    if (lista.size() <= 10)
        Mensagem += u"Informe um dos seguintes CFOPs listados abaixo:\r"_s + u"\r"_s + lista.join(u"\r"_s);
    return false;
}

bool TTributacaoUFPerfil::ehIsenta(const TLinhaTributacaoUF& L, const TContextoTributacaoPerfil& C) const
{
    return C.UFsFiliaisMarcadas.contains(L.UF);
}

// The tab is brought up before the grid is focused, so the grid is on the visible page when it
// gets the focus.
void TTributacaoUFPerfil::posicionaFalha(int Linha, TColunaUF Coluna)
{
    if (!visao_)
        return;
    visao_->PosicionarGrade(Linha, Coluna);
    visao_->MostrarAbaTributacoes();
    visao_->FocarGrade();
}

// Walks the states once and sorts incomplete rows into two lists: A for missing codes, B for CST
// "000" with a zero rate or base. A CFOP outside the operation types stops the walk at once; the
// lists are reported after it, one message per call.
bool TTributacaoUFPerfil::FValidaTributacaoUF()
{
    const TContextoTributacaoPerfil c = Contexto();
    const bool naoSimples = c.NaoSimples();
    const bool simples = c.Regime == u"S"_s;
    QStringList listaA;
    QStringList listaB;
    int primeiraA = -1;
    int primeiraB = -1;
    bool digitou = false;
    bool isentaVista = false;
    falhaImposto_ = false;
    // Keeps the first failing row, where the cursor will go, and at most ten states for the
    // message; further failures are not listed.
    const auto anota = [](QStringList& Lista, int& Primeira, int Linha, const QString& UF) {
        if (Primeira < 0)
            Primeira = Linha;
        if (Lista.size() < 10)
            Lista << UF;
    };
    for (int i = 0; i < linhas_.size(); ++i) {
        const TLinhaTributacaoUF& l = linhas_.at(i);
        if (!ufBranco(l.AliquotaICMS) || !ufBranco(l.BaseICMS))
            digitou = true;
        // Decided on the last row, after that row has had its own chance to set digitou, so one
        // rate or base anywhere in the grid is enough.
        if (i == linhas_.size() - 1 && !digitou) {
            TMessageUtil::MostrarAlerta(
                u"As colunas de \"Alíquota ICMS\" e \"% Base ICMS\" de pelo menos um estado(s) correspondente(s) "
                u"\rao(s) estado(s) de cada filial selecionada não podem ficar em branco. \rInforme um valor igual "
                u"ou maior que 0% (zero)."_s);
            return false;
        }
        // A row takes part only with both rate and base given; "0" counts as given, so such a row
        // goes on to the tests below.
        if (ufBranco(l.AliquotaICMS) || ufBranco(l.BaseICMS))
            continue;
        // The states of the marked branches are the branches' own business:
        // their rows are not examined.
        if (ehIsenta(l, c)) {
            isentaVista = true;
            continue;
        }
        // CST "000" with rate "0" and base "100" lands in list B. Being tested first, it keeps a
        // row that also lacks its CFOP out of list A.
        if ((ufValor(l.AliquotaICMS) <= 0 || ufValor(l.BaseICMS) <= 0) && naoSimples && l.CST.trimmed() == u"000"_s) {
            falhaImposto_ = true;
            anota(listaB, primeiraB, i, l.UF);
        } else if (ufBranco(l.CFOP) || (naoSimples && ufBranco(l.CST)) || (simples && ufBranco(l.CSOSN))) {
            falhaImposto_ = true;
            anota(listaA, primeiraA, i, l.UF);
        }
        // A blank CFOP is the incomplete row's business, not the operation
        // types'.
        QString mensagem;
        if (!ufBranco(l.CFOP) && !FValidaCFOPOperacoes(l.CFOP.trimmed(), mensagem)) {
            falhaImposto_ = true;
            TMessageUtil::MostrarAlerta(mensagem);
            posicionaFalha(i, TColunaUF::CFOP);
            return false;
        }
    }
    const QString atencao = u"\r"_s + u"Atenção: Serão exibidos até 10 estados incorretos por vez."_s;
    if (!listaB.isEmpty() && !isentaVista) {
        TMessageUtil::MostrarAlerta(
            u"Existe(m) estado(s) (UF) com CST tributado \"000\" e a \"Alíquota e Base de ICMS\" igual a zero.\r"
            u"Informe a \"Alíquota e Base de ICMS\" para a lista de estados abaixo.\r\r"_s +
            listaB.join(u"\r"_s) + atencao);
        posicionaFalha(primeiraB, TColunaUF::AliquotaICMS);
        return false;
    }
    if (!listaA.isEmpty()) {
        // The message names the code the regime calls for, or both when a branch is over the
        // sub-limit.
        const QString nome = c.FilialExcessoSublimite ? u"CST/CSOSN"_s : (!simples ? u"CST"_s : u"CSOSN"_s);
        TMessageUtil::MostrarAlerta(u"Existe(m) estado(s) (UF) com alíquota e base de ICMS sem o "_s + nome +
                                    u" e/ou CFOP.\r"_s +
                                    u"Abaixo segue a lista dos estados(s) que não estão preenchidos.\r"_s +
                                    u"\r"_s + listaA.join(u"\r"_s) + atencao);
        posicionaFalha(primeiraA, TColunaUF::CST);
        return false;
    }
    return true;
}

void TTributacaoUFPerfil::PGravaTributacaoUF()
{
    PGravaTributacaoUF(Contexto().IdTributacaoAtual);
}

// Brings the store in line with the grid for one taxation: each state's row is updated, added, or
// removed when it has no figures left. Rows of other taxations stay as they are.
void TTributacaoUFPerfil::PGravaTributacaoUF(int IdTributacao)
{
    const int id = IdTributacao;
    QStringList acima100;
    for (const TLinhaTributacaoUF& l : linhas_) {
        // Searched again for each state, because an append or erase in an earlier pass may have
        // moved the stored rows.
        const auto achada = std::find_if(armazenadas_.begin(), armazenadas_.end(), [&](const auto& A) {
            return A.ID_Tributacao == id && A.UF == l.UF;
        });
        // Only the seven figures count: a row with just CST and CFOP is not stored, while a single
        // "0" is enough to keep it.
        const bool semValores = ufBranco(l.AliquotaICMS) && ufBranco(l.BaseICMS) && ufBranco(l.AliquotaST) &&
                                ufBranco(l.BaseST) && ufBranco(l.MVAST) && ufBranco(l.AliquotaFCP) &&
                                ufBranco(l.AliquotaFCPST);
        if (semValores) {
            if (achada != armazenadas_.end())
                armazenadas_.erase(achada);
            continue;
        }
        TLinhaTributacaoUFArmazenada* a = nullptr;
        if (achada != armazenadas_.end()) {
            a = &*achada;
        } else {
            armazenadas_.append(TLinhaTributacaoUFArmazenada{});
            a = &armazenadas_.last();
        }
        a->INDEX = static_cast<int>(armazenadas_.size()) + 1;
        a->ID_Tributacao = id;
        a->UF = l.UF;
        a->CST = l.CST;
        a->CSOSN = l.CSOSN;
        a->CFOP = l.CFOP;
        // Blanks become 0 here, so a row saved with only some figures comes back with zeros in the
        // rest, the ICMS rate as "0,00".
        a->AliquotaICMS = ufValor(l.AliquotaICMS);
        a->BaseICMS = ufValor(l.BaseICMS);
        a->AliquotaST = ufValor(l.AliquotaST);
        a->BaseST = ufValor(l.BaseST);
        a->MVAST = ufValor(l.MVAST);
        a->AliquotaFCP = ufValor(l.AliquotaFCP);
        a->AliquotaFCPST = ufValor(l.AliquotaFCPST);
        a->MotivoDesoneracao = l.MotivoDesoneracao;
        // The margin absorbs rounding: 100 passes, 100.01 is listed. The row is stored either way,
        // and the states are named together in one warning after the loop.
        if (a->AliquotaICMS - 100 > 0.001)
            acima100 << l.UF;
    }
    if (!acima100.isEmpty())
        TMessageUtil::MostrarAlerta(u"Foi informado uma alíquota de ICMS maior que 100% para o(s) estado(s):\r"_s +
                                    acima100.join(u", "_s) + u"."_s);
}

void TTributacaoUFPerfil::PMostraTributacaoUF(int IdTributacao)
{
    // While this is set the CST, CSOSN and CFOP validators accept what they get, so stored codes
    // are shown even if they would be refused today.
    preenchendo_ = true;
    for (const TLinhaTributacaoUFArmazenada& a : armazenadas_) {
        // Only states with a stored row are overwritten. The others keep what they show, so
        // LimparGrade must come first when changing from one taxation to another.
        if (a.ID_Tributacao != IdTributacao)
            continue;
        const int i = LinhaDaUF(a.UF);
        if (i < 0)
            continue;
        TLinhaTributacaoUF& l = linhas_[i];
        l.CST = a.CST;
        l.CSOSN = a.CSOSN;
        l.CFOP = a.CFOP;
        l.AliquotaICMS = ufTexto(a.AliquotaICMS, true);
        l.BaseICMS = ufTexto(a.BaseICMS);
        l.AliquotaST = ufTexto(a.AliquotaST);
        l.BaseST = ufTexto(a.BaseST);
        l.MVAST = ufTexto(a.MVAST);
        l.AliquotaFCP = ufTexto(a.AliquotaFCP);
        l.AliquotaFCPST = ufTexto(a.AliquotaFCPST);
        l.MotivoDesoneracao = a.MotivoDesoneracao;
    }
    preenchendo_ = false;
    if (visao_)
        visao_->AtualizarGrade();
}

// Empties the grid but keeps the state of each row, which LinhaDaUF needs to find it. The store is
// untouched, so unsaved typing is lost and saved rows are not.
void TTributacaoUFPerfil::LimparGrade()
{
    for (TLinhaTributacaoUF& l : linhas_) {
        const QString uf = l.UF;
        l = TLinhaTributacaoUF{};
        l.UF = uf;
    }
    cstAoEntrar_.clear();
    if (visao_)
        visao_->AtualizarGrade();
}

QList<TLinhaTributacaoUFArmazenada> TTributacaoUFPerfil::ArmazenadasDe(int IdTributacao) const
{
    QList<TLinhaTributacaoUFArmazenada> r;
    for (const auto& a : armazenadas_)
        if (a.ID_Tributacao == IdTributacao)
            r << a;
    return r;
}

// Removes the rows from the store only; a grid still showing this taxation must be cleared
// separately, or the next save would store it again.
void TTributacaoUFPerfil::ExcluiTributacao(int IdTributacao)
{
    armazenadas_.removeIf([&](const auto& A) { return A.ID_Tributacao == IdTributacao; });
}

// Appends without looking for rows already there, so loading the same taxation twice would double
// its states; ExcluiTributacao has to run before a reload.
void TTributacaoUFPerfil::CarregaDoModelo(int IdTributacao, const QString& TipoTributacao,
                                          const TColPerfilimposto_tributacao_uf& Linhas)
{
    for (const TPerfilimposto_tributacao_uf* m : Linhas.Itens()) {
        TLinhaTributacaoUFArmazenada a;
        // Counted before the append, so the first stored row gets 1, the next 2.
        a.INDEX = static_cast<int>(armazenadas_.size()) + 1;
        a.ID_Tributacao = IdTributacao;
        a.UF = m->GetUf();
        a.CST = m->GetCst();
        a.CSOSN = m->GetCsosn();
        a.CFOP = m->GetCfop();
        a.AliquotaICMS = m->GetAliqicms();
        a.BaseICMS = m->GetBaseicms();
        a.AliquotaST = m->GetAliqicmsst();
        a.BaseST = m->GetBaseicmsst();
        a.MVAST = m->GetMvaicmsst();
        a.AliquotaFCP = m->GetAliqfcp();
        a.AliquotaFCPST = m->GetAliqfcpst();
        a.TipoTributacao = TipoTributacao;
        a.MotivoDesoneracao = m->GetMotivoDesoneracao();
        armazenadas_.append(a);
    }
}

// Sets rate and base to zero in the store for the CSTs listed, in their three- and two-digit
// forms; the ST and FCP figures stay. Returns true only when a figure really changed, so rows
// already at zero cause no warning.
bool TTributacaoUFPerfil::PZeraICMSPorCST(int IdTributacao)
{
    static const QStringList semIcms = {u"040"_s, u"40"_s, u"041"_s, u"41"_s, u"060"_s, u"60"_s};
    bool zerou = false;
    for (auto& a : armazenadas_) {
        if (a.ID_Tributacao != IdTributacao || !semIcms.contains(a.CST.trimmed()))
            continue;
        if (a.AliquotaICMS != 0 || a.BaseICMS != 0) {
            a.AliquotaICMS = 0;
            a.BaseICMS = 0;
            zerou = true;
        }
    }
    return zerou;
}

std::unique_ptr<TColPerfilimposto_tributacao_uf> TTributacaoUFPerfil::PreencheLinhasModelo(int IdTributacao,
                                                                                         int IdPerfil)
{
    // Must run before the rows are built, so that the model and the store carry the same zeros.
    // This means that preparing a save can change the store.
    const bool zerou = PZeraICMSPorCST(IdTributacao);
    auto lista = std::make_unique<TColPerfilimposto_tributacao_uf>();
    for (const auto& a : armazenadas_) {
        if (a.ID_Tributacao != IdTributacao)
            continue;
        auto* m = new TPerfilimposto_tributacao_uf;
        m->SetId_perfilimposto(IdPerfil);
        m->SetId_perfilimposto_tributacao(a.ID_Tributacao);
        m->SetUf(a.UF);
        m->SetCst(a.CST);
        m->SetCsosn(a.CSOSN);
        m->SetCfop(a.CFOP);
        m->SetAliqicms(a.AliquotaICMS);
        m->SetBaseicms(a.BaseICMS);
        m->SetAliqicmsst(a.AliquotaST);
        m->SetBaseicmsst(a.BaseST);
        m->SetMvaicmsst(a.MVAST);
        m->SetAliqfcp(a.AliquotaFCP);
        m->SetAliqfcpst(a.AliquotaFCPST);
        m->SetMotivoDesoneracao(a.MotivoDesoneracao);
        lista->Adiciona(m);
    }
    // The grid is not repainted here; it shows the zeros the next time PMostraTributacaoUF runs
    // for this taxation.
    if (zerou)
        TMessageUtil::MostrarAlerta(u"A alíquota e a base de ICMS devem ser zero para os CSTs 040, 041 e 060. \rEsses "
                                    u"campos serão zerados."_s);
    return lista;
}
