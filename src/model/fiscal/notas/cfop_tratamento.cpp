/*
 * Picks the CFOP of an invoice item by passing four candidates through three rules in turn: CSOSN
 * links, CST links and the product's own CFOPs. The static choosers build the candidates, create a
 * short-lived object on the caller's database and fall back on the operation's first CFOP when no
 * rule answers. The listing method uses only the two link queries and keeps all their matches.
 * Link answers and the product switch go through TCacheExecucao, under keys that carry the address
 * of the connection they were read on.
 */
#include "model/fiscal/notas/cfop_tratamento.h"

#include "core/db/cache_execucao.h"
#include "core/db/custom_connection.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/preenchimento.h"
#include "model/fiscal/notas/consultas_cfop.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

namespace {

// A rule's matches reduced to one CFOP: the only one, else the first
// candidate among them; nothing when none or no candidate is there.
QString cfopEscolhido(const QStringList& Encontrados, const TCandidatosCFOP& Candidatos)
{
    if (Encontrados.isEmpty())
        return {};
    // A single match is taken as it is, without comparing it to the candidates.
    if (Encontrados.size() == 1)
        return Encontrados.first();
    // The candidates' order decides, not that of the matches: with 5102 and 5405 found and
    // candidates 5405, 5102, the result is 5405.
    for (const QString& c : Candidatos) {
        if (!c.isEmpty() && Encontrados.contains(c))
            return c;
    }
    return {};
}

// Shared by both choosers so that their failures read alike; it always throws, so nothing after a
// call to it runs.
[[noreturn]] void cfopFalhaItem(const QString& CodProd, const QString& Cst, const std::exception& Causa)
{
    throw Exception(QStringLiteral("Ocorreu um problema ao buscar CFOP do Item.\rProduto: ") + CodProd
                    + QStringLiteral("\rCST: ") + Cst + QStringLiteral("\rMotivo: ") + MensagemDe(Causa));
}

TSQLConnection* cfopConexaoParametros(TCustomConnection* Database)
{
    // The parameters go through the facade: on the caller's business
    // connection, else on the program's.
    return dynamic_cast<TSQLConnection*>(Database);
}

}  // namespace

TCFOPTratamento::TCFOPTratamento(TCustomConnection* Database) : database_(Database) {}

void TCFOPTratamento::MontaCFOPsOperacao(const QString& CfopsOperacao1, const QString& CfopsOperacao2,
                                         TCandidatosCFOP& Candidatos)
{
    // Only the first text is checked. A short or empty second text just leaves empty slots, since
    // mid past the end gives an empty string.
    if (CfopsOperacao1.size() < 4)
        throw Exception(QStringLiteral("O Primeiro CFOP do tipo de operação passado não está preenchido corretamente."));
    // Position 4 is the separator and is skipped whatever it holds: "5102/5405" with "6102" gives
    // 5102, 5405, 6102 and an empty slot.
    Candidatos = {CfopsOperacao1.mid(0, 4).trimmed().left(4), CfopsOperacao1.mid(5, 4).trimmed().left(4),
                  CfopsOperacao2.mid(0, 4).trimmed().left(4), CfopsOperacao2.mid(5, 4).trimmed().left(4)};
}

bool TCFOPTratamento::simplesComNFe()
{
    TSQLConnection* conexao = cfopConexaoParametros(database_);
    // Asked first, so a branch that does not use NF-e costs no read of its NF-e parameters.
    if (!configuracoesFiscais::FUtilizaNFe(conexao))
        return false;
    // The branch is the session's, not one taken from the invoice; a record with an empty company
    // code counts as none.
    std::unique_ptr<TParanfe> paranfe =
        TParametrosBO::NovaInstancia(conexao)->BuscaParanfe(sessaoAtual::codigoFilial());
    return paranfe && !paranfe->GetCodempresa().isEmpty() && paranfe->GetCodregtribut() == QLatin1String("1");
}

QStringList TCFOPTratamento::consultaLigacoes(const QString& Tabela, const QString& Codigo,
                                              const TCandidatosCFOP& Candidatos)
{
    // A billing asks the same tax code and operation at every line: within
    // a run's scope each question is answered once.
    QString chave = QStringLiteral("CFOP_LIGACOES|%1|%2|%3")
                        .arg(reinterpret_cast<quintptr>(database_))
                        .arg(Tabela, Codigo);
    // The candidates are part of the question, so they belong in the key: the item's own CFOP and
    // the operation's CFOPs must not share an answer.
    for (const QString& c : Candidatos)
        chave += QLatin1Char('|') + c;
    const auto lidos = TCacheExecucao::Obter<QStringList>(chave, [&] {
        TConsultasCfop consultas(database_);
        // Any table name other than "CSOSN_CFOP" is answered from the CST links.
        auto encontrados = std::make_shared<QStringList>(Tabela == QLatin1String("CSOSN_CFOP")
                                                             ? consultas.LigacoesCsosn(Codigo, Candidatos)
                                                             : consultas.LigacoesCst(Codigo, Candidatos));
        return std::shared_ptr<const QStringList>(std::move(encontrados));
    });
    return *lidos;
}

QStringList TCFOPTratamento::ligacoesCsosn(const QString& Csosn, const TCandidatosCFOP& Candidatos)
{
    // The code takes its fixed width, 4 for a CSOSN and 3 for a CST, before the key is built, so
    // cache and query use the same form.
    return consultaLigacoes(QStringLiteral("CSOSN_CFOP"), FStrZero(Csosn, 4), Candidatos);
}

QStringList TCFOPTratamento::ligacoesCst(const QString& Cst, const TCandidatosCFOP& Candidatos)
{
    return consultaLigacoes(QStringLiteral("CST_CFOP"), FStrZero(Cst, 3), Candidatos);
}

QString TCFOPTratamento::porCsosn(const QString& Csosn, const TCandidatosCFOP& Candidatos)
{
    // The blank test comes first and spares the parameter reads for items without a CSOSN.
    if (Csosn.trimmed().isEmpty() || !simplesComNFe())
        return {};
    return cfopEscolhido(ligacoesCsosn(Csosn, Candidatos), Candidatos);
}

QString TCFOPTratamento::porCst(const QString& Cst, const TCandidatosCFOP& Candidatos)
{
    // Unlike the CSOSN rule, this one does not depend on the branch's tax regime.
    if (Cst.trimmed().isEmpty())
        return {};
    return cfopEscolhido(ligacoesCst(Cst, Candidatos), Candidatos);
}

QString TCFOPTratamento::porProduto(const QString& CodProd, const TCandidatosCFOP& Candidatos)
{
    bool importaCfop = false;
    try {
        // Asked at every line of a billing: within a run's scope the switch
        // is taken once.
        TSQLConnection* conexao = cfopConexaoParametros(database_);
        const auto importa = TCacheExecucao::Obter<bool>(
            QStringLiteral("CFOP_IMPORTA_PRODUTO|%1").arg(reinterpret_cast<quintptr>(conexao)), [&] {
                std::unique_ptr<TParanf> paranf = TParametrosBO::NovaInstancia(conexao)->BuscaParanf();
                return std::make_shared<const bool>(paranf && paranf->GetImportacfoporcpdv() == QLatin1String("S"));
            });
        importaCfop = *importa;
    } catch (const std::exception&) {
        // Without the NF parameters the product's CFOPs are not offered.
        return {};
    }
    if (!importaCfop)
        return {};
    // Outside the try: a failure of this query reaches the caller, while a failure to read the
    // parameters only switches the rule off.
    return cfopEscolhido(TConsultasCfop(database_).CfopsDoProduto(FStrZero(CodProd, 6), Candidatos), Candidatos);
}

QString TCFOPTratamento::escolhe(const QString& CodProd, const QString& Csosn, const QString& Cst,
                                 const TCandidatosCFOP& Candidatos)
{
    // A later rule runs only when the earlier ones gave nothing, which includes a CSOSN whose
    // links yield no candidate.
    QString cfop = porCsosn(Csosn, Candidatos);
    if (cfop.isEmpty())
        cfop = porCst(Cst, Candidatos);
    if (cfop.isEmpty())
        cfop = porProduto(CodProd, Candidatos);
    return cfop;
}

void TCFOPTratamento::RetornaCFOPItem(TCustomConnection* Database, const TBaseAnaliseCFOP& Base, QString& Cfop)
{
    try {
        TCFOPTratamento t(Database);
        // The first pass offers only the item's present CFOP, so an allowed one is kept: an item
        // at 5405 stays there even if the operation lists 5102 first.
        Cfop = t.escolhe(Base.CodProd, Base.Csosn, Base.Cst, {Base.Cfop, {}, {}, {}});
        if (Cfop.isEmpty())
            Cfop = t.escolhe(Base.CodProd, Base.Csosn, Base.Cst, Base.CfopsOperacao);
        // Taken without any rule's approval; if that slot is empty, Cfop ends empty.
        if (Cfop.isEmpty())
            Cfop = Base.CfopsOperacao[0];
    } catch (const std::exception& e) {
        cfopFalhaItem(Base.CodProd, Base.Cst, e);
    }
}

void TCFOPTratamento::RetornaCFOPOperacao(TCustomConnection* Database, const QString& CodProd, QString& Cfop,
                                          const QString& CfopsOperacao1, const QString& CfopsOperacao2,
                                          const QString& Csosn, const QString& Cst)
{
    TCandidatosCFOP candidatos;
    // Kept outside the try, so the message about a badly filled first CFOP goes out without the
    // item's product and CST around it.
    MontaCFOPsOperacao(CfopsOperacao1, CfopsOperacao2, candidatos);
    try {
        Cfop = TCFOPTratamento(Database).escolhe(CodProd, Csosn, Cst, candidatos);
        if (Cfop.isEmpty())
            Cfop = candidatos[0];
    } catch (const std::exception& e) {
        cfopFalhaItem(CodProd, Cst, e);
    }
}

void TCFOPTratamento::RetornaCFOPsCsosnOperacao(TCustomConnection* Database, const QString& Csosn, QString& Cfops,
                                                const QString& CfopsOperacao1, const QString& CfopsOperacao2,
                                                const QString& Cst)
{
    TCandidatosCFOP candidatos;
    MontaCFOPsOperacao(CfopsOperacao1, CfopsOperacao2, candidatos);
    // Cleared only after the candidates are built: if that step throws, the caller's text is
    // unchanged.
    Cfops.clear();
    TCFOPTratamento t(Database);
    if (Csosn.trimmed().isEmpty() || !t.simplesComNFe())
        return;
    QStringList encontrados = t.ligacoesCsosn(Csosn, candidatos);
    // The CST links are a substitute, not an addition: they are read only when the CSOSN has no
    // match at all.
    if (encontrados.isEmpty())
        encontrados = t.ligacoesCst(Cst, candidatos);
    // No separator is written, so a reader must cut the text every four characters.
    Cfops = encontrados.join(QString());
}
