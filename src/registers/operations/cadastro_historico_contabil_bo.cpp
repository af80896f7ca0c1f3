/*
 * Holds the rules of the accounting history register: numbering, checks of the typed code and of
 * the debit and credit accounts, navigation and writes. The branch setting and branch code fixed
 * at construction steer most lookups, the wording of refusals and what is stored. ConfereCodigo
 * relies on Retorna, and ConfereConta on LocalizaConta. Inclui and Altera first settle the branch
 * fields through PerguntaFiliais and AplicaFiliais, then write the row and its integration journal
 * in one transaction.
 */
#include "registers/operations/cadastro_historico_contabil_bo.h"

#include "core/db/custom_connection.h"
#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "model/fiscal/contabil/integracao_contabil_dao.h"
#include "model/produto/tabelas/cadastro_tabela.h"
#include "refdata/financeiro/contact_dao.h"
#include "rotinas/financeiro/rotinas_contabeis.h"

namespace {

constexpr int kLarguraCodigoHist = 5;
constexpr int kLarguraLinhaHist = 50;

}  // namespace

TCadastroHistoricoContabilBO::TCadastroHistoricoContabilBO(TCustomConnection* Conexao, bool ContasPorFilial,
                                                           QString Filial)
    : conexao_(Conexao), porFilial_(ContasPorFilial), filial_(std::move(Filial))
{
}

// Takes the branch rule and the branch code from the login session at the moment of construction,
// then hands them to the other constructor.
TCadastroHistoricoContabilBO::TCadastroHistoricoContabilBO(TCustomConnection* Conexao)
    : TCadastroHistoricoContabilBO(Conexao, ValoresLogin().ContasPorFilial, ValoresLogin().FilialLogada)
{
}

// Adds one to the highest code and formats it at width 5: "00041" leads to "00042". An empty table
// or a highest code that is not a number leads to "00001". No branch filter is passed to
// MaiorCodigo, and nothing is reserved, so two calls made before a save give the same code.
QString TCadastroHistoricoContabilBO::ProximoCodigo()
{
    qlonglong maior = 0;
    try {
        bool numero = false;
        maior = THistctbDao(conexao_).MaiorCodigo().trimmed().toLongLong(&numero);
        if (!numero)
            maior = 0;
    } catch (const std::exception&) {
        // A table that cannot be read starts the numbering again.
        maior = 0;
    }
    return FStrZero(QString::number(maior + 1), kLarguraCodigoHist);
}

QString TCadastroHistoricoContabilBO::CodigoCompleto(const QString& Digitado)
{
    // "42" becomes "00042". A text already longer than five characters is left whole, and a blank
    // one would become "00000", which is why ConfereCodigo tests for blank first.
    return Digitado.trimmed().rightJustified(kLarguraCodigoHist, QLatin1Char('0'));
}

TCodigoCadastro TCadastroHistoricoContabilBO::ConfereCodigo(const QString& Digitado, bool Inclusao)
{
    if (Digitado.trimmed().isEmpty())
        return TCodigoCadastro::Recusado(QStringLiteral("Código não pode ficar em Branco !"), false);
    bool numero = false;
    // The padded form is what gets tested: "12a" turns into "0012a" and is refused, and "-1" turns
    // into "000-1" and is refused too.
    CodigoCompleto(Digitado).toLongLong(&numero);
    if (!numero)
        return TCodigoCadastro::Recusado(QStringLiteral("Código Inválido !"), true);
    // An inclusion needs the code to be absent, any other operation needs it present. The lookup
    // uses the padded code, so "42" and "00042" are the same entry, and it carries the branch
    // filter of Retorna.
    return TCodigoCadastro::Confere(Inclusao, Retorna(CodigoCompleto(Digitado)) != nullptr,
                                    QStringLiteral("Código já Cadastrado !"),
                                    QStringLiteral("Código não cadastrado !"));
}

std::unique_ptr<THistctb> TCadastroHistoricoContabilBO::Retorna(const QString& Codigo)
{
    return THistctbDao(conexao_).Busca(Codigo, THistctbDao::FiltroFilial(porFilial_, filial_));
}

int TCadastroHistoricoContabilBO::Quantidade()
{
    return THistctbDao(conexao_).Quantidade(THistctbDao::FiltroFilial(porFilial_, filial_));
}

QStringList TCadastroHistoricoContabilBO::Codigos()
{
    QStringList codigos;
    for (const THistctb& h : Lista())
        codigos << h.GetCodigohis();
    // Lista comes ordered by description, so the codes are sorted again here. The sort is textual
    // and matches numeric order as long as the codes are zero-filled to one width.
    codigos.sort();
    return codigos;
}

QList<THistctb> TCadastroHistoricoContabilBO::Lista()
{
    return THistctbDao(conexao_).ListaPorDescricao(THistctbDao::FiltroFilial(porFilial_, filial_));
}

std::unique_ptr<THistctb> TCadastroHistoricoContabilBO::Vizinho(const QString& Codigo, bool Proximo)
{
    return THistctbDao(conexao_).Vizinho(Codigo, Proximo, THistctbDao::FiltroFilial(true, filial_));
}

// Picks the record to show once Codigo is gone. With "00009" as the highest remaining code,
// deleting "00007" tries the next one first; deleting "00010" goes straight to the previous one.
// When the forward search finds nothing it also falls back to the previous, and the result is null
// if there is none. The comparison is textual and relies on zero-filled codes.
std::unique_ptr<THistctb> TCadastroHistoricoContabilBO::AposExclusao(const QString& Codigo)
{
    const QString maior = THistctbDao(conexao_).MaiorCodigo();
    std::unique_ptr<THistctb> vizinho;
    if (!maior.isEmpty() && Codigo < maior)
        vizinho = Vizinho(Codigo, true);
    return vizinho ? std::move(vizinho) : Vizinho(Codigo, false);
}

bool TCadastroHistoricoContabilBO::ContaVazia(const QString& Texto)
{
    // An account mask left unfilled, such as "  .  .  ", counts as empty, and so does an empty
    // text.
    for (const QChar c : Texto)
        if (c != QLatin1Char(' ') && c != QLatin1Char('.'))
            return false;
    return true;
}

std::optional<TContaHistorico> TCadastroHistoricoContabilBO::LocalizaConta(const QString& Texto)
{
    TSQLQuery q(conexao_);
    if (!FAbreContaCt(q, Texto, QString(), QString(), QString(), QString(), QString()))
        return std::nullopt;
    // The values are trimmed because ConfereConta compares the nature with a single letter, and
    // padding would make that comparison fail.
    return TContaHistorico{q.FieldByName(QStringLiteral("CONTAANAL")).AsString().trimmed(),
                           q.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed(),
                           q.FieldByName(QStringLiteral("NATLANCAMENTOS")).AsString().trimmed()};
}

// Has four outcomes: blank sets only Vazia; an unknown account sets Recusa and Informacao; an
// account of the opposite nature sets Recusa but still fills Conta; an accepted one fills Conta
// and leaves Recusa untouched.
TContaConferida TCadastroHistoricoContabilBO::ConfereConta(const QString& Texto, bool Debito)
{
    TContaConferida r;
    const QString conta = Texto.trimmed();
    if (ContaVazia(conta)) {
        r.Vazia = true;
        return r;
    }
    const std::optional<TContaHistorico> achada = LocalizaConta(conta);
    if (!achada) {
        r.Informacao = true;
        if (Debito)
            r.Recusa = porFilial_ ? QStringLiteral("Conta de Débito não Cadastrada para a Empresa atual !")
                                  : QStringLiteral("Conta de Débito não Cadastrada !");
        else
            r.Recusa = porFilial_ ? QStringLiteral("Conta de Crédito não Cadastrada para a Empresa atual !")
                                  : QStringLiteral("Conta de Crédito não Cadastrada !");
        return r;
    }
    r.Conta = *achada;
    // Only the opposite nature is refused. An account whose nature is neither "C" nor "D", blank
    // included, is accepted on both sides.
    if (Debito && achada->Natureza == QLatin1String("C"))
        r.Recusa = QStringLiteral("Esta Conta possui Natureza de Crédito e, por isso, não pode ser aceita como Conta "
                                  "de Débito !");
    else if (!Debito && achada->Natureza == QLatin1String("D"))
        r.Recusa = QStringLiteral("Esta Conta possui Natureza de Débito e, por isso, não pode ser aceita como Conta "
                                  "de Crédito !");
    return r;
}

std::unique_ptr<TColContact> TCadastroHistoricoContabilBO::ContasDaNatureza(bool Debito)
{
    TFiltroContas filtro;
    filtro.PorFilial = porFilial_;
    filtro.CodEmpresa = filial_;
    filtro.NatLancamentos = Debito ? QStringLiteral("D") : QStringLiteral("C");
    filtro.Ordem = 0;
    return TContactDao(conexao_).Lista(filtro);
}

QString TCadastroHistoricoContabilBO::SemContas(bool Debito) const
{
    if (Debito)
        return porFilial_ ? QStringLiteral("Não encontrou nenhuma Conta que possa ser utilizada em Débitos na Empresa "
                                           "atual !")
                          : QStringLiteral("Não encontrou nenhuma Conta que possa ser utilizada em Débitos !");
    return porFilial_ ? QStringLiteral("Não encontrou nenhuma Conta que possa ser utilizada em Créditos nesta "
                                       "Empresa !")
                      : QStringLiteral("Não encontrou nenhuma Conta que possa ser utilizada em Créditos !");
}

bool TCadastroHistoricoContabilBO::PerguntaFiliais(const THistctb& Historico) const
{
    // The question about all branches arises only when accounts are kept per branch and the
    // history names no account. A single filled account is enough to suppress it.
    return porFilial_ && Historico.GetCtdebvalida().trimmed().isEmpty()
           && Historico.GetCtcrevalida().trimmed().isEmpty();
}

void TCadastroHistoricoContabilBO::AplicaFiliais(THistctb& Historico, bool TodasFiliais) const
{
    if (!porFilial_) {
        Historico.SetTodasfiliais(QStringLiteral("S"));
        Historico.SetCodempresa(QStringLiteral("00"));
        return;
    }
    // porFilial_ is true from here on, so a false answer from PerguntaFiliais can only mean that
    // an account is filled. Such a history gets "N" even when TodasFiliais is true.
    const bool comContas = !PerguntaFiliais(Historico);
    Historico.SetTodasfiliais(!comContas && TodasFiliais ? QStringLiteral("S") : QStringLiteral("N"));
    // The branch code is stored even when the history is marked for all branches.
    Historico.SetCodempresa(filial_);
}

// A blank account in the edited record means "keep what is stored", so blanking the field does not
// erase the account. If the code is not found, the edited values go on unchanged.
THistctb TCadastroHistoricoContabilBO::ComoAlterado(const THistctb& Editado)
{
    THistctb h = Editado;
    const std::unique_ptr<THistctb> gravado = THistctbDao(conexao_).Busca(Editado.GetCodigohis());
    if (gravado) {
        if (Editado.GetCtdebvalida().trimmed().isEmpty())
            h.SetCtdebvalida(gravado->GetCtdebvalida());
        if (Editado.GetCtcrevalida().trimmed().isEmpty())
            h.SetCtcrevalida(gravado->GetCtcrevalida());
    }
    return h;
}

void TCadastroHistoricoContabilBO::integra(const QString& Codigo, const QString& Acao)
{
    cadastroTabela::JornalDoCadastro(
        conexao_, QStringLiteral("HISTCTB"),
        TCondicaoSQL(QStringLiteral("CODIGOHIS = :CODIGOHIS"), {{QStringLiteral("CODIGOHIS"), Codigo}}),
        QStringLiteral("HistCtb"), Codigo, Acao);
}

void TCadastroHistoricoContabilBO::Inclui(THistctb Historico, const std::function<bool()>& Pergunta)
{
    // The order of the tests matters: the user is asked only when the question applies, and a
    // missing callback counts as "no". Asking happens before the transaction opens, so none is
    // held while waiting for the answer.
    AplicaFiliais(Historico, PerguntaFiliais(Historico) && Pergunta && Pergunta());
    conexao_->ExecutarEmTransacao([&] {
        THistctbDao(conexao_).Inserir(Historico);
        integra(Historico.GetCodigohis(), QStringLiteral("I"));
    });
}

void TCadastroHistoricoContabilBO::Altera(const THistctb& Editado, const std::function<bool()>& Pergunta)
{
    THistctb h = ComoAlterado(Editado);
    // The question is judged on the merged record, not on the edited one. If the edit leaves both
    // accounts blank but a debit account is stored, that account is back in h, nobody is asked and
    // the history stays with the branch.
    AplicaFiliais(h, PerguntaFiliais(h) && Pergunta && Pergunta());
    conexao_->ExecutarEmTransacao([&] {
        THistctbDao(conexao_).Alterar(h, h.GetCodigohis());
        integra(h.GetCodigohis(), QStringLiteral("A"));
    });
}

void TCadastroHistoricoContabilBO::Exclui(const QString& Codigo)
{
    conexao_->ExecutarEmTransacao([&] {
        // The journal goes first, while the row it refers to still exists; Inclui and Altera call
        // it after their write.
        integra(Codigo, QStringLiteral("E"));
        THistctbDao(conexao_).Excluir(Codigo);
    });
}

QString TCadastroHistoricoContabilBO::TextoFalha(Operacao Qual, const std::exception& Erro)
{
    QString texto;
    switch (Qual) {
    case Operacao::Inserir: texto = QStringLiteral("Ocorreu o seguinte Erro ao tentar Inserir dados na Tabela "); break;
    case Operacao::Alterar: texto = QStringLiteral("Ocorreu o seguinte Erro ao tentar Alterar dados na Tabela "); break;
    case Operacao::Excluir: texto = QStringLiteral("Ocorreu o seguinte Erro ao tentar Excluir dados na Tabela "); break;
    }
    return texto + QStringLiteral("\"HistCtb\":\r") + MensagemDe(Erro);
}

QStringList TCadastroHistoricoContabilBO::LinhasDescricao(const QString& Descricao)
{
    // Gives one line up to 50 characters and two beyond that. A text of 70 splits into 50 and 20;
    // one of 120 gives 50 and 50, and the last 20 are dropped. An empty description still gives
    // one empty line.
    QStringList linhas{Descricao.left(kLarguraLinhaHist)};
    if (Descricao.size() > kLarguraLinhaHist)
        linhas << Descricao.mid(kLarguraLinhaHist, kLarguraLinhaHist);
    return linhas;
}
