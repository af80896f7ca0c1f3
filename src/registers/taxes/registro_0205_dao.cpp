/*
 * Reads and writes the description history of products in REGISTRO_0205.
 * RetornaDataUltimaAlteracao tries four sources in turn, from the product's own history to the
 * movements of the whole database, and stops at the first usable day. Inserir uses the inherited
 * model insert and AtualizarDataFim a direct UPDATE; both run inside escrita, which names the
 * operation in the error. No transaction is opened here, so grouping several writes is up to the
 * caller.
 */
#include "registers/taxes/registro_0205_dao.h"

#include "core/datas/datas.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs Passo and hands back its result unchanged; an exception is raised again with Operacao
// placed in the text, so Operacao must be a verb that fits the sentence.
template <class F>
auto escrita(const QString& Operacao, F&& Passo) -> decltype(Passo())
{
    try {
        return Passo();
    } catch (const std::exception& e) {
        throw Exception(u"Ocorreu um erro ao tentar "_s + Operacao + u" os dados da TRegistro_0205Dao.\rMotivo: "_s +
                        MensagemDe(e));
    }
}

// A stored day counts when it lies after the "no date" of the stored data.
QDate diaValido(const QVariant& Valor)
{
    // Max and Min over no rows give a null value, which ends here as a null date and sends
    // RetornaDataUltimaAlteracao on to its next source.
    if (!Valor.isValid() || Valor.isNull())
        return {};
    const QDateTime momento = Valor.toDateTime();
    if (!momento.isValid() || momento <= datas::dataZero())
        return {};
    return momento.date();
}

QDateTime inicioDoDia(const QDate& Dia)
{
    return Dia.startOfDay();
}

}  // namespace

TRegistro_0205Dao::TRegistro_0205Dao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, u"REGISTRO_0205"_s, {u"ID"_s})
{
}

bool TRegistro_0205Dao::Inserir(const TRegistro_0205& Registro)
{
    return escrita(u"inserir"_s, [&] {
        // Working on a copy leaves the caller's record untouched, so grava can pass the same one
        // again for each grade with only the grade code and text changed.
        TRegistro_0205 linha = Registro;
        linha.SetId(0);
        InserirModelo(&linha);
        return true;
    });
}

QDate TRegistro_0205Dao::RetornaDataUltimaAlteracao(const QString& CodProd)
{
    try {
        const db::ValoresSql produto{{u"Codprod"_s, CodProd}};
        // The maximum runs over the product's rows of all grades together.
        const QDate historico = diaValido(db::PrimeiroValor(
            Conexao(), u"Select Max(Reg.Dt_Fim) As Dtfim From Registro_0205 Reg Where Reg.Codprod = :Codprod"_s,
            produto));
        if (historico.isValid())
            return historico;
        const QDate cadastro = diaValido(db::PrimeiroValor(
            Conexao(), u"Select Prd.Dt_Cadastro As Dtfim From Produto Prd Where Prd.Codprod = :Codprod"_s, produto));
        if (cadastro.isValid())
            return cadastro;
        const QDate movimento = diaValido(db::PrimeiroValor(
            Conexao(), u"Select Min(Mvg.Dt_Movimento) As Dtfim From Mvgeral Mvg Where Mvg.Codprod = :Codprod"_s,
            produto));
        if (movimento.isValid())
            return movimento;
        // The last source has no product filter. It can still give a null date, which grava stores
        // as the zero date.
        return diaValido(
            db::PrimeiroValor(Conexao(), u"Select Min(Mvg.Dt_Movimento) As Dtfim From Mvgeral Mvg"_s));
    } catch (const std::exception& e) {
        throw Exception(u"Ocorreu um erro ao tentar retornar a data da última alteração do Produto.\rMotivo: "_s +
                        MensagemDe(e));
    }
}

bool TRegistro_0205Dao::AtualizarDataFim(const QString& CodProd, const QDate& Data, const QDate& DataIni,
                                         const QDate& DataFim)
{
    return escrita(u"atualizar"_s, [&] {
        // The filter is by product and not by grade, so the rows of all its grades move together.
        // Changing no row is not an error, it just gives false.
        return db::ExecutarSql(Conexao(),
                               u"UPDATE REGISTRO_0205 SET DT_FIM = :Data WHERE CODPROD = :Codprod "
                               u"AND DT_FIM BETWEEN :DataIni AND :DataFim"_s,
                               {{u"Data"_s, inicioDoDia(Data)},
                                {u"Codprod"_s, CodProd},
                                {u"DataIni"_s, inicioDoDia(DataIni)},
                                {u"DataFim"_s, inicioDoDia(DataFim)}})
               > 0;
    });
}
