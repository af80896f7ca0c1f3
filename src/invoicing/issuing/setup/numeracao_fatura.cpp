/*
 * Settles the series, document code, print layout and number of an invoice, and checks a number
 * for gaps and duplicates. The series comes mostly from the branch's FILIAIS row, which
 * FLocaliza_Filiais keeps in filiais_, and is stored in the login values, so a change made here
 * reaches whatever else reads them. A new number comes from a generator or from the branch's
 * counter row, depending on the parameters and the chosen layout. Controls are read and written by
 * name, and CodDocto embeds the number, so it has to be set again once the number changes.
 */
#include "access/filiais/series_nfse_filial.h"
#include "invoicing/issuing/setup/consultas_preparacao_fatura.h"
#include "invoicing/issuing/setup/numeracao_fatura.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/sessao/valores_login.h"
#include "core/funcoes/message_util.h"
#include "core/texto/preenchimento.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/checks/checagens_fatura.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/numeracao/numeracao_nf_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "printing/layouts/tabulacao_dao.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "refdata/auditoria/log_bo.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kTabulaNF = u"TABULANF"_s;
const QString kTabulaNFEmp = u"TABULANFEMP"_s;
const QString kTabulaNFD = u"TABULANFD"_s;

// Numbers are looked up as zero-padded text, so a search must pad the same way: 42 becomes
// "00000042".
QString oito(qint64 Numero)
{
    return FStrZero(QString::number(Numero), 8);
}

// The operation of the form, else the entry form's.
const TCdoperc* operacaoDaNota(TMotorFatura& m)
{
    return m.CdOperc() ? m.CdOperc() : m.Entrada().CdOperc();
}

// Only the exact text "S" means an invoice; an empty or different value is treated as a plain
// order.
bool emiteNF(TMotorFatura& m)
{
    return m.Visao().Texto(u"CheckImprimir"_s) == u"S"_s;
}

}  // namespace

TNumeracaoFatura::TNumeracaoFatura(TMotorFatura& Motor) : m_(Motor) {}
// Defined here because the header only forward-declares TFiliais, and destroying the unique_ptr
// needs the complete type.
TNumeracaoFatura::~TNumeracaoFatura() = default;

QString TNumeracaoFatura::SerieAtual() const { return ValoresLogin().SerieNotaFiscal; }

void TNumeracaoFatura::DefinirSerieAtual(const QString& Serie) { ValoresLogin().SerieNotaFiscal = Serie; }

bool TNumeracaoFatura::notaServico() const
{
    return m_.FUsaNFSe();
}

// Each call replaces the cached row, so a pointer taken from Filiais() lasts only until the next
// one. On a miss filiais_ is null, hence callers test the result before reading it.
bool TNumeracaoFatura::FLocaliza_Filiais(const QString& CodEmpresa)
{
    filiais_ = TFiliaisDao(m_.Conexao()).Busca(CodEmpresa);
    return filiais_ != nullptr;
}

void TNumeracaoFatura::PConfiguraSerieNota()
{
    IVisaoFatura& v = m_.Visao();
    if (m_.FUsaNFSe()) {
        // "A" is set first, so it stands when the branch has no row or no service series of its
        // own.
        DefinirSerieAtual(u"A"_s);
        v.Habilitar(u"rgTipoNota"_s, false);
        v.DefinirTexto(u"lblDescNota"_s, u"Nº NF Serviço"_s);
        if (FLocaliza_Filiais(TMotorFatura::Filial()) && !filiais_->GetSeriefiliaisservico().isEmpty())
            DefinirSerieAtual(filiais_->GetSeriefiliaisservico());
        return;
    }
    // Without a branch row the login's series and letraSerieD_ keep the values they had.
    if (!FLocaliza_Filiais(TMotorFatura::Filial()))
        return;
    // The branch's own series wins over the note type; only when it is blank does the box decide,
    // with index 1 giving "D" and the rest "U".
    if (!filiais_->GetSeriefiliais().isEmpty())
        DefinirSerieAtual(filiais_->GetSeriefiliais());
    else
        DefinirSerieAtual(v.Indice(u"rgTipoNota"_s) == 1 ? u"D"_s : u"U"_s);
    // Only the first character is kept, so "D1" gives 'D'; the empty test must come first because
    // at(0) needs at least one character.
    const QString d = filiais_->GetSeriesintegrad();
    letraSerieD_ = d.isEmpty() ? QLatin1Char('D') : d.at(0);
}

// Joins the type and the number. With invoice type "NF" and number "00000042" the result is
// "NF/00000042"; an operation of type "1" with a service type "NS" configured gives "NS/00000042"
// instead.
QString TNumeracaoFatura::codigoDocumento(const QString& Numero) const
{
    auto* p = TParametrosBO::get(m_.Conexao());
    auto parafat = p->RetornaParafat();
    QString codigo = parafat->GetTipodoctonf() + u"/"_s + Numero;
    const TCdoperc* op = operacaoDaNota(m_);
    const QString tipoServico = p->RetornaParanf()->GetTipodoctonfs();
    if (op && op->GetTpoperacao() == u"1"_s && !tipoServico.isEmpty())
        codigo = tipoServico + u"/"_s + Numero;
    return codigo;
}

void TNumeracaoFatura::PConfiguraCodDocto()
{
    IVisaoFatura& v = m_.Visao();
    auto parafat = TParametrosBO::get(m_.Conexao())->RetornaParafat();
    // An order is coded by its own padded order number, so the invoice number plays no part on
    // this path.
    if (!emiteNF(m_)) {
        v.DefinirTexto(u"CodDocto"_s, parafat->GetTipodoctoped() + u"/"_s + FStrZero(v.Texto(u"NumOrdem"_s), 8));
        return;
    }
    // With "N" the code follows the number on the form; otherwise it is one past the stored
    // counter, so 41 gives "00000042". The counter is only read here, not moved.
    const QString numero =
        parafat->GetTiponumrec() == u"N"_s ? v.Texto(u"NumNotaFiscal"_s) : oito(qint64(parafat->GetNumerdp()) + 1);
    v.DefinirTexto(u"CodDocto"_s, codigoDocumento(numero));
}

QString TNumeracaoFatura::numeroGerador()
{
    // The generator is advanced by the draw itself: two stations asking at
    // once never get the same number, and a number drawn by a run that is
    // later undone is simply skipped (the jump check releases it).
    const QVariant n = TConsultasPreparacaoFatura(m_.Conexao()).ProximoNumeroGerador();
    // A null answer stays an empty string, since converting it would yield "00000000", which looks
    // like a real number.
    return n.isNull() ? QString() : oito(n.toLongLong());
}

// Moves the counter first and reads it afterwards on the same connection, so the value returned is
// the one this call moved to.
QString TNumeracaoFatura::numeroContador()
{
    // Stays empty when the layout has no counter. The branch's row is then still locked, but the
    // method returns no number.
    std::optional<TNumernfDao::Contador> coluna;
    if (notaServico())
        coluna = TNumernfDao::Contador::Servico;
    else if (const QString l = layoutNotaFiscal_.toUpper(); l == kTabulaNF || l == kTabulaNFEmp)
        coluna = TNumernfDao::Contador::Nota;
    else if (l == kTabulaNFD)
        coluna = TNumernfDao::Contador::NotaD;

    TNumernfDao contadores(m_.Conexao());
    const QString filial = TMotorFatura::Filial();
    // The update locks the branch's row until the caller's transaction
    // ends, so a second station waits for the number instead of repeating
    // it, and takes the next one once the first station committed. A first number of the branch creates the row; when another
    // station created it meanwhile, the key refuses the insert and the
    // counter of that row is moved on instead.
    const auto avanca = [&] {
        if (!coluna)
            return contadores.TravaFilial(filial);
        return contadores.AvancaContador(*coluna, filial);
    };
    // Zero rows touched means the branch had no row when the update ran, so it is created or, if
    // it has appeared since, advanced.
    if (avanca() == 0) {
        const bool existe = contadores.ContaFilial(filial) > 0;
        bool criada = false;
        if (!existe) {
            try {
                contadores.InsereFilial(filial);
                criada = true;
            } catch (const EMovanta&) {
                // A refused insert is forgiven only when the row now exists; if it does not, the
                // failure had another cause and goes on to the caller.
                if (contadores.ContaFilial(filial) == 0)
                    throw;
            }
        }
        // A row created here is not advanced as well: the value it was inserted with is the one
        // handed out.
        if (!criada)
            avanca();
    }
    if (!coluna)
        return {};
    const QVariant n = contadores.ValorContador(*coluna, filial);
    return oito(n.toLongLong());
}

// A service invoice takes the counter even when the generator is switched on. Failures of either
// source leave as an EMovanta with the reason after a carriage return.
void TNumeracaoFatura::FProximoNumeroNF(QString& Numero)
{
    Numero.clear();
    try {
        auto paratlm = TParametrosBO::get(m_.Conexao())->RetornaParatlm();
        if (paratlm->GetUsargeneratornumnf() == u"S"_s && !notaServico())
            Numero = numeroGerador();
        else
            Numero = numeroContador();
    } catch (const std::exception& e) {
        // The caller's string is emptied again, so a failed draw leaves no number behind.
        Numero.clear();
        throw EMovanta(u"Ocorreu um erro ao gerar o número da NF:\r"_s + MensagemDe(e));
    }
}

void TNumeracaoFatura::FSelecionaLayoutNota()
{
    IVisaoFatura& v = m_.Visao();
    TSQLConnection* cn = m_.Conexao();
    const int emp =
        TTabulacaoDao(cn, TTabelaTabulacao::NotaFiscalEmpresa).ContaLinhasImpressasDaFilial(TMotorFatura::Filial());
    // The branch's own layout is preferred once it has at least one printed line; zero falls back
    // on the common one.
    const QString unica = emp <= 0 ? kTabulaNF : kTabulaNFEmp;
    // A locked note-type box keeps the current layout, which is the case for service invoices
    // after PConfiguraSerieNota.
    if (!v.Habilitado(u"rgTipoNota"_s))
        return;
    if (v.Indice(u"rgTipoNota"_s) != 1) {
        layoutNotaFiscal_ = unica;
        return;
    }
    // Series D can fail in three ways: no table, no rows, or an error on reading it. Each sets its
    // own notice and then shares the fallback below.
    QString aviso;
    if (!TConsultasPreparacaoFatura(cn).ExisteTabela(kTabulaNFD)) {
        aviso = u"Atenção: A tabela 'TabulaNFD' não existe.\rO Sistema irá imprimir como Nota Fiscal Única."_s;
    } else {
        try {
            if (TTabulacaoDao(cn, TTabelaTabulacao::NotaFiscalD).ContaLinhasNotaD() > 0) {
                layoutNotaFiscal_ = kTabulaNFD;
                DefinirSerieAtual(u"D"_s);
                return;
            }
            aviso =
                u"Não existe registro na tabela de nota fiscal série D.\rO sistema irá imprimir como nota fiscal única."_s;
        } catch (const EMovanta& e) {
            aviso = u"Atenção: Ocorreu o seguinte erro ao abrir a tabela 'TabulaNFD':\r"_s + e.Message()
                    + u"\rO Sistema irá imprimir como Nota Fiscal Única."_s;
        }
    }
    TMessageUtil::MostrarInformacao(aviso);
    // The note stays a series-D note, printed on the single layout.
    layoutNotaFiscal_ = unica;
    // The fallback prefers the branch's series and uses "D" only when that is blank; without a
    // branch row the series stays as it was.
    if (FLocaliza_Filiais(TMotorFatura::Filial()))
        DefinirSerieAtual(filiais_->GetSeriefiliais().isEmpty() ? u"D"_s : filiais_->GetSeriefiliais());
}

bool TNumeracaoFatura::FSenhaGerenteSaltoNumeracao()
{
    return TMotorFatura::Dialogos().FSenhaGerenteSaltoNumeracao(u"FFatura"_s);
}

// True stops the number, false lets it pass. The exemptions are tested first, so the manager is
// asked only when the preceding number is really absent.
bool TNumeracaoFatura::FSaltoNumeracaoNF(const QString& NumNF, const QString& Serie)
{
    const QString filial = TMotorFatura::Filial();
    auto* p = TParametrosBO::get(m_.Conexao());
    if (instalacao::IgnoraSaltoEmHomologacao() && p->RetornaParanfe(filial)->GetTipoambiente() == u"2"_s)
        return false;
    // A service note in the branch's own service series is exempt; with a blank or different
    // series the check goes on.
    if (notaServico() && FLocaliza_Filiais(filial)) {
        const QString serie = filiais_->GetSeriefiliaisservico();
        if (!serie.isEmpty() && serie == Serie)
            return false;
    }
    if (m_.Checagens().FNaoExisteItemProduto())
        return false;
    const qint64 numero = NumNF.trimmed().toLongLong();
    // Number 1 has no predecessor, so it would otherwise always count as a jump.
    if (numero == 1)
        return false;
    // Only the number directly before is looked for: "00000042" passes when "00000041" exists,
    // whatever is missing further back.
    const int anteriores = TNfsaidcDao(m_.Conexao()).ContaNotasSerieOuUnica(filial, oito(numero - 1), Serie);
    if (anteriores != 0)
        return false;
    TMessageUtil::MostrarAlerta(u"Houve salto na numeração da nota fiscal.\rInforme a senha de gerente."_s);
    // A refused password returns before the journal entry, so only released jumps are recorded.
    if (!FSenhaGerenteSaltoNumeracao())
        return true;
    TLogBO::get()->RegistraLog(u"NfSaidC"_s,
                               filial + TMotorFatura::TipoPedidoNota + NumNF + m_.Entrada().Campos().CodCliente,
                               u"Salto na numeração da nota fiscal: NF "_s + NumNF, 0, m_.Conexao());
    return false;
}

// Switching to series D proposes an editable number, and switching back blanks and locks it. Both
// ways then reset the retention button.
void TNumeracaoFatura::rgTipoNotaClick()
{
    if (notaServico())
        return;
    IVisaoFatura& v = m_.Visao();
    const QString filial = TMotorFatura::Filial();
    const bool serieD = v.Indice(u"rgTipoNota"_s) == 1;
    if (serieD) {
        // The counter is read without being moved, so the number is a proposal: 41 proposes
        // "00000042", and a branch without a row starts at "00000001".
        auto contador = TNumernfDao(m_.Conexao()).Busca(filial);
        DefinirSerieAtual(u"D"_s);
        v.Habilitar(u"NumNotaFiscal"_s, true);
        v.DefinirTexto(u"NumNotaFiscal"_s, oito(qint64(contador ? contador->GetNumnfd() : 0) + 1));
    } else {
        const bool achou = FLocaliza_Filiais(filial);
        DefinirSerieAtual(achou && !filiais_->GetSeriefiliais().isEmpty() ? filiais_->GetSeriefiliais() : u"U"_s);
        v.Habilitar(u"NumNotaFiscal"_s, false);
        v.DefinirTexto(u"NumNotaFiscal"_s, QString());
    }
    m_.Preparacao().PConfiguraRetencaoImpostos(!serieD);
}

void TNumeracaoFatura::PCarregaSeriesServico(const QString& CodEmpresa)
{
    const QStringList series = TSeriesNFSeFilial(m_.Conexao()).SeriesDaFilial(CodEmpresa);
    m_.Visao().DefinirItens(u"CbSerieNFse"_s, series);
}

void TNumeracaoFatura::PConfiguraSerieNFSe()
{
    IVisaoFatura& v = m_.Visao();
    const TCdoperc* op = m_.CdOperc();
    const QString tipo = op ? op->GetTpoperacao() : QString();
    const bool usaNFSe = configuracoesFiscais::FUtilizaNFSe(m_.Conexao());
    // Types "1" and "4" both load the list, but the last test clears the selection for "4", so
    // only "1" can end with a series chosen.
    if (usaNFSe && (tipo == u"1"_s || tipo == u"4"_s)) {
        const QString filial = TMotorFatura::Filial();
        PCarregaSeriesServico(filial);
        const QString serie = FLocaliza_Filiais(filial) ? filiais_->GetSeriefiliaisservico() : QString();
        const QStringList itens = v.Itens(u"CbSerieNFse"_s);
        // indexOf gives -1 for a series that is not in the list, which leaves the box with nothing
        // selected.
        v.DefinirIndice(u"CbSerieNFse"_s, serie.isEmpty() ? -1 : int(itens.indexOf(serie)));
        // With a single series there is nothing to choose, so the box is enabled only from two
        // entries on.
        v.Habilitar(u"CbSerieNFse"_s, emiteNF(m_) && tipo == u"1"_s && itens.size() > 1);
    }
    if (!emiteNF(m_) || tipo != u"1"_s || !usaNFSe)
        v.DefinirIndice(u"CbSerieNFse"_s, -1);
}

void TNumeracaoFatura::NumNotaFiscalExit()
{
    // 13 is the Enter key; leaving the field by mouse or another key skips the check.
    if (m_.Preparacao().UltimaTecla() == 13)
        NumNotaFiscalExit2();
}

bool TNumeracaoFatura::NumNotaFiscalExit2()
{
    IVisaoFatura& v = m_.Visao();
    // A locked or blank field is accepted untouched, so true does not promise that a number was
    // typed.
    if (!v.Habilitado(u"NumNotaFiscal"_s) || v.Texto(u"NumNotaFiscal"_s).trimmed().isEmpty())
        return true;
    const QString numero = FStrZero(v.Texto(u"NumNotaFiscal"_s).trimmed(), 8);
    v.DefinirTexto(u"NumNotaFiscal"_s, numero);
    const bool existe =
        TNfsaidcDao(m_.Conexao()).ContaNotas(TMotorFatura::Filial(), numero, SerieAtual()) > 0;
    // On a duplicate the focus returns to the field and CodDocto is left as it was, since it is
    // rewritten only for an accepted number.
    if (existe) {
        TMessageUtil::MostrarInformacao(u"Nota Fiscal já existente."_s);
        v.Focar(u"NumNotaFiscal"_s);
        return false;
    }
    v.DefinirTexto(u"CodDocto"_s, codigoDocumento(numero));
    return true;
}
