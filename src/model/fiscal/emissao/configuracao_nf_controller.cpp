/*
 * Reads and saves the counters that number a branch's invoices, and answers whether an invoice or
 * a branch exists. The methods fetch the shared connection at each call and keep no state between
 * calls. The caller carries the link between reading and saving: the G_NUMNF value it saw at
 * opening comes back to GravaNumeracao, which compares the new number with it to decide on the
 * audit entry.
 */
#include "model/fiscal/emissao/configuracao_nf_controller.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/esquema/funcoes_bd.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/numeracao/numeracao_nf_dao.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "rotinas/diarios/rotinas_diarios.h"

#include <QRegularExpression>

namespace {

TSQLConnection* conexaoConfiguracaoNF()
{
    return TConexao::getInstancia()->GetConexao();
}

// The NFS-e generator of the branch. The code becomes part of a name in the
// statement's text, so only letters and digits pass.
QString geradorServicoFilial(const QString& CodEmpresa)
{
    // The pattern is anchored at both ends and asks for one to six characters, so an empty code or
    // one with a space or hyphen raises the exception. Code "01" gives GEN_NUMERONFSE01.
    static const QRegularExpression codigo(QStringLiteral("^[A-Za-z0-9]{1,6}$"));
    if (!codigo.match(CodEmpresa).hasMatch())
        throw Exception(QStringLiteral("Código de filial inválido: ") + CodEmpresa);
    return QStringLiteral("GEN_NUMERONFSE") + CodEmpresa;
}

}  // namespace

TConfiguracaoNFController::TNumeracao TConfiguracaoNFController::RetornaNumeracao(const QString& CodEmpresa)
{
    TNumeracao n;
    TSQLConnection* cn = conexaoConfiguracaoNF();
    // Without a NUMERNF row the result keeps its defaults, Existe false and zeros, and the NFS-e
    // generator is not read at all.
    if (const auto linha = TNumernfDao(cn).Busca(CodEmpresa)) {
        n.Existe = true;
        n.NumNF = linha->GetNumnf();
        n.NumNFD = linha->GetNumnfd();
        n.Servico = TFuncoesBD::ValorGenerator(cn, geradorServicoFilial(CodEmpresa), true);
    }
    return n;
}

bool TConfiguracaoNFController::TemNumeroSerieD()
{
    return TFuncoesBD::ExisteCampo(conexaoConfiguracaoNF(), QStringLiteral("NUMERNF"), QStringLiteral("NUMNFD"));
}

int TConfiguracaoNFController::ValorGeradorNumNF()
{
    return TNumernfDao(conexaoConfiguracaoNF()).ValorGeradorNumNF();
}

int TConfiguracaoNFController::UltimaNotaSerie(const QString& CodEmpresa, const QString& Serie)
{
    return TNfsaidcDao(conexaoConfiguracaoNF()).RetornaUltimoNumero(CodEmpresa, Serie);
}

bool TConfiguracaoNFController::ExisteNotaFiscal(const QString& CodEmpresa, const QString& Serie, int Numero)
{
    TSQLConnection* cn = conexaoConfiguracaoNF();
    QString serie = Serie;
    // The branch's series replaces the caller's, so asking for "1" at a branch whose register says
    // "2" looks in series "2". Number 123 is then searched as "00000123".
    if (Serie != QLatin1String("D")) {
        const auto filial = TFiliaisDao(cn).Busca(CodEmpresa);
        if (filial && !filial->GetSeriefiliais().trimmed().isEmpty())
            serie = filial->GetSeriefiliais().trimmed();
    }
    return TNfsaidcDao(cn).ExisteNota(CodEmpresa, serie,
                                      TFuncoes::PreencherZerosEsquerda(QString::number(Numero), 8));
}

QList<QPair<QString, QString>> TConfiguracaoNFController::Filiais()
{
    QList<QPair<QString, QString>> lista;
    const auto filiais = TFiliaisDao(conexaoConfiguracaoNF()).Lista({}, QStringLiteral("NOMEEMPRESA"));
    // The loop condition tests the list pointer as well, so a null list gives an empty result.
    for (int i = 0; filiais && i < filiais->Count(); ++i)
        lista.append({filiais->GetItem(i)->GetCodempresa(), filiais->GetItem(i)->GetNomeempresa()});
    return lista;
}

bool TConfiguracaoNFController::ExisteFilial(const QString& CodEmpresa)
{
    return TFiliaisDao(conexaoConfiguracaoNF()).Busca(CodEmpresa) != nullptr;
}

void TConfiguracaoNFController::GravaNumeracao(const QString& CodEmpresa, int NumNF, std::optional<int> NumNFD,
                                               std::optional<int> Servico, int GeradorNaAbertura)
{
    // Built before the first write: a refused code raises here, with the counters still untouched.
    const QString geradorServico = geradorServicoFilial(CodEmpresa);
    TSQLConnection* cn = conexaoConfiguracaoNF();
    TNumernfDao numeracao(cn);
    // Asked before the row is written, because afterwards a new row could not be told from an old
    // one, and the NFS-e generator is set only for a branch that already had its row.
    const bool existe = numeracao.Busca(CodEmpresa) != nullptr;
    numeracao.GravaNumeracao(CodEmpresa, existe, NumNF, NumNFD);
    if (existe && Servico)
        numeracao.DefineGerador(geradorServico, *Servico);

    numeracao.DefineGerador(QStringLiteral("G_NUMNF"), NumNF);
    // An opening value of 100 and a new number of 150 are logged as "Old:100;New:150;Dif:50";
    // going back to 90 gives "Dif:-10".
    if (GeradorNaAbertura > 0 && NumNF != GeradorNaAbertura)
        PGravaMovLog(QStringLiteral("G_NUMNF"),
                     QStringLiteral("Old:") + QString::number(GeradorNaAbertura) + QStringLiteral(";New:")
                         + QString::number(NumNF) + QStringLiteral(";Dif:")
                         + QString::number(NumNF - GeradorNaAbertura),
                     QStringLiteral("A"), {});
}
