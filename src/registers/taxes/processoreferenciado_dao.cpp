/*
 * Reads and writes the PROCESSOREFERENCIADO table, whose rows are addressed by NUM_REG together
 * with ID. Reads go through the base DAO's model helpers and hand ownership of their results to
 * the caller, while the three writes run inside one wrapper that rewords failures. A separate
 * query counts the invoices, coupon closings and branches that point to a process. Excluir doesn't
 * run that count itself, so a caller that must keep referenced rows has to ask EmUso first.
 */
#include "registers/taxes/processoreferenciado_dao.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs Passo and rethrows a std::exception as an Exception naming the operation, with the original
// message after "Motivo: ". Operacao is a Portuguese infinitive because it lands in mid-sentence:
// "ao tentar apagar os dados".
template <class F>
void escritaProcesso(const QString& Operacao, F&& Passo)
{
    try {
        Passo();
    } catch (const std::exception& e) {
        throw Exception(u"Ocorreu um erro ao tentar "_s + Operacao +
                        u" os dados da TProcessoreferenciadoDAO.\rMotivo: "_s + MensagemDe(e));
    }
}

TCondicaoSQL chaveProcesso(const QString& NumReg, int Id)
{
    return TCondicaoSQL(u"NUM_REG = :NUM_REG AND ID = :ID"_s, {{u"NUM_REG"_s, NumReg}, {u"ID"_s, Id}});
}

}  // namespace

TProcessoreferenciadoDAO::TProcessoreferenciadoDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, u"PROCESSOREFERENCIADO"_s, {u"ID"_s, u"NUM_REG"_s})
{
}

std::unique_ptr<TColProcessoreferenciado> TProcessoreferenciadoDAO::RetornarLista(const TCondicaoSQL& Condicao)
{
    auto lista = std::make_unique<TColProcessoreferenciado>();
    // An empty result becomes a null pointer, not an empty list, so callers must test the pointer
    // before using it.
    if (Acrescentar(*lista, Condicao, u"NUM_REG, DATA, ID"_s) == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TProcessoreferenciado> TProcessoreferenciadoDAO::RetornarPorNumero(const QString& NumReg,
                                                                                 const QString& NumProc)
{
    // Only the argument is trimmed, while case is ignored on both sides: " 12ab " finds a stored
    // "12Ab". If several rows share the number, ordering by ID settles which one comes first.
    return Primeiro(TCondicaoSQL(u"NUM_REG = :NUM_REG AND UPPER(NUM_PROC) = :NUM_PROC"_s,
                                 {{u"NUM_REG"_s, NumReg}, {u"NUM_PROC"_s, NumProc.trimmed().toUpper()}}),
                    u"ID"_s);
}

void TProcessoreferenciadoDAO::Inserir(const TProcessoreferenciado& Processo)
{
    escritaProcesso(u"inserir"_s, [&] { InserirModelo(const_cast<TProcessoreferenciado*>(&Processo)); });
}

void TProcessoreferenciadoDAO::Atualizar(const TProcessoreferenciado& Processo)
{
    escritaProcesso(u"atualizar"_s, [&] {
        // An invalid QDate is replaced by an empty QVariant, so a process without a date has no
        // date value bound.
        const QVariant data = Processo.GetData().isValid() ? QVariant(Processo.GetData()) : QVariant();
        // NUM_REG and ID serve only to find the row, so neither can be changed here. An update
        // that matches no row isn't reported.
        Consulta(u"UPDATE PROCESSOREFERENCIADO SET NUM_PROC = :NUM_PROC, SEC_JUD = :SEC_JUD, VARA = :VARA, "
                 u"IND_NAT_ACAO = :IND_NAT_ACAO, DESC_DEC_JUD = :DESC_DEC_JUD, DATA = :DATA "
                 u"WHERE NUM_REG = :NUM_REG AND ID = :ID"_s,
                 TCondicaoSQL({}, {{u"NUM_PROC"_s, Processo.GetNum_proc()},
                                   {u"SEC_JUD"_s, Processo.GetSec_jud()},
                                   {u"VARA"_s, Processo.GetVara()},
                                   {u"IND_NAT_ACAO"_s, Processo.GetInd_nat_acao()},
                                   {u"DESC_DEC_JUD"_s, Processo.GetDesc_dec_jud()},
                                   {u"DATA"_s, data},
                                   {u"NUM_REG"_s, Processo.GetNum_reg()},
                                   {u"ID"_s, Processo.GetId()}}))
            .ExecSQL();
    });
}

void TProcessoreferenciadoDAO::Excluir(const QString& NumReg, int Id)
{
    escritaProcesso(u"apagar"_s, [&] {
        Consulta(u"DELETE FROM PROCESSOREFERENCIADO WHERE NUM_REG = :NUM_REG AND ID = :ID"_s, chaveProcesso(NumReg, Id))
            .ExecSQL();
    });
}

// Adds three counts in a single row; RDB$DATABASE is Firebird's one-row system table. For a
// coupon, PDV "AB0012" and CUPOM "000345" look for order "0012000345".
bool TProcessoreferenciadoDAO::EmUso(int Id)
{
    // A coupon closing's order is the counter-sale order of its branch whose
    // code is the terminal's number (from its third character) followed by
    // the coupon's. The C111 identification of branches is text (free text
    // for other origins), so it is compared as text. Every invoice that
    // references the process counts, whatever its operation type.
    TSQLQuery& q = Consulta(
        u"SELECT "
        u"(SELECT COUNT(*) FROM NFSAIDC N "
        u"  WHERE N.FLAGEXCLUIUICMSPISCOFINS = 1 AND N.IDPROCESSOREFERENCIADO = :ID) + "
        u"(SELECT COUNT(*) FROM ENCERRA E JOIN PEDIDOC P ON P.CODEMPRESA = E.CODEMPRESA AND P.TIPOPEDIDO = '56' "
        u"  AND P.CODPEDIDO = SUBSTRING(E.PDV FROM 3 FOR 4) || E.CUPOM "
        u"  WHERE E.FLAGEXCLUIUICMSPISCOFINS = 1 AND E.IDPROCESSOREFERENCIADO = :ID) + "
        u"(SELECT COUNT(*) FROM FILIAIS WHERE IDENTIFICACAOPROCESSOC111 = :IDTEXTO) "
        u"FROM RDB$DATABASE"_s,
        TCondicaoSQL({}, {{u"ID"_s, Id}, {u"IDTEXTO"_s, QString::number(Id)}}));
    q.Open();
    const bool emUso = q.Fields(0).AsInteger() >= 1;
    q.Close();
    return emUso;
}
