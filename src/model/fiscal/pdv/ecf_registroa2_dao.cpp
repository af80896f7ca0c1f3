/*
 * Keeps the daily payment totals of ECF_REGISTROA2 and, beside each row, a mirror holding the MD5
 * of its contents. Each write runs its statement first and then calls GravaEspelho, which hashes
 * the record through GeraMD5 and stores the result under the row's ID. That ID links the two
 * tables, so it must be known before the mirror is written, and this is why Inserir reads the row
 * back. All of it runs on one connection.
 */
#include "model/fiscal/pdv/ecf_registroa2_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/texto/formato_br.h"
#include "core/texto/md5.h"
#include "core/texto/rotinas_numero.h"
#include "model/fiscal/pdv/espelho_ecf_dao.h"
#include "model/pedidos/falha_dao.h"

namespace {

const char* const kDaoRegistroA2 = "TEcf_registroa2Dao";

// Gives the start of the day for a valid date and an empty QVariant for an invalid one. Writes and
// searches both go through it, so a stored day and a searched day compare equal.
QVariant diaRegistroA2(const QDate& Data)
{
    return Data.isValid() ? QVariant(Data.startOfDay()) : QVariant();
}

// Values shared by the insert and the update, named after the placeholders in both. The ID is left
// out: the database gives it on insert, and Alterar appends it for its WHERE.
TCondicaoSQL valoresRegistroA2(const TEcf_registroa2& r)
{
    return TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), r.GetCodempresa()},
                             {QStringLiteral("DATA"), diaRegistroA2(r.GetData())},
                             {QStringLiteral("CODTIPODOCTO"), r.GetCodtipodocto()},
                             {QStringLiteral("TIPOPAGAMENTO"), r.GetTipopagamento()},
                             {QStringLiteral("DESCRICAO"), r.GetDescricao()},
                             {QStringLiteral("VALOR"), r.GetValor()}});
}

}  // namespace

TEcf_registroa2Dao::TEcf_registroa2Dao(TSQLConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("ECF_REGISTROA2"), {QStringLiteral("ID")}), conexao_(Conexao)
{
}

std::unique_ptr<TEcf_registroa2> TEcf_registroa2Dao::RetornaRegistro(const QString& CodEmpresa,
                                                                     const QString& CodTipoDocto, const QDate& Data,
                                                                     int TipoPagamento)
{
    std::unique_ptr<TEcf_registroa2> registro;
    Percorrer(Consulta(QStringLiteral("SELECT ID, CODEMPRESA, DATA, CODTIPODOCTO, TIPOPAGAMENTO, DESCRICAO, VALOR "
                                      "FROM ECF_REGISTROA2 WHERE CODEMPRESA = :PCODEMPRESA AND DATA = :PDATA "
                                      "AND TIPOPAGAMENTO = :PTIPOPAGAMENTO AND CODTIPODOCTO = :PCODTIPODOCTO"),
                       TCondicaoSQL({}, {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                                         {QStringLiteral("PDATA"), diaRegistroA2(Data)},
                                         {QStringLiteral("PTIPOPAGAMENTO"), TipoPagamento},
                                         {QStringLiteral("PCODTIPODOCTO"), CodTipoDocto}})),
              db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
                  // The first row is kept and false ends the walk; the statement sets no order
                  // among rows with the same key.
                  registro.reset(l.Novo<TEcf_registroa2>());
                  return false;
              });
    return registro;
}

// Registro is const and does not receive the new ID, so a caller that needs it has to read the row
// with RetornaRegistro. There is no false answer: failures go through FalhaDeEscrita.
bool TEcf_registroa2Dao::Inserir(const TEcf_registroa2& Registro)
{
    try {
        Consulta(QStringLiteral("INSERT INTO ECF_REGISTROA2 (CODEMPRESA, DATA, CODTIPODOCTO, TIPOPAGAMENTO, "
                                "DESCRICAO, VALOR) VALUES (:CODEMPRESA, :DATA, :CODTIPODOCTO, :TIPOPAGAMENTO, "
                                ":DESCRICAO, :VALOR)"),
                 valoresRegistroA2(Registro))
            .ExecSQL();
        // The ID is the database's: the mirror goes with the row as stored.
        std::unique_ptr<TEcf_registroa2> gravado = RetornaRegistro(
            Registro.GetCodempresa(), Registro.GetCodtipodocto(), Registro.GetData(), Registro.GetTipopagamento());
        if (gravado)
            GravaEspelho(*gravado, false);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", kDaoRegistroA2, e);
    }
    return true;
}

bool TEcf_registroa2Dao::Alterar(const TEcf_registroa2& Registro)
{
    try {
        TCondicaoSQL valores = valoresRegistroA2(Registro);
        // The record must carry the ID of a stored row, as one read by RetornaRegistro does; a new
        // record holds 0.
        valores.Parametros.append({QStringLiteral("ID"), Registro.GetId()});
        Consulta(QStringLiteral("UPDATE ECF_REGISTROA2 SET CODEMPRESA = :CODEMPRESA, DATA = :DATA, "
                                "CODTIPODOCTO = :CODTIPODOCTO, TIPOPAGAMENTO = :TIPOPAGAMENTO, DESCRICAO = :DESCRICAO, "
                                "VALOR = :VALOR WHERE ID = :ID"),
                 valores)
            .ExecSQL();
        // The hash is taken from the record as passed, without reading the row again as Inserir
        // does.
        GravaEspelho(Registro, false);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", kDaoRegistroA2, e);
    }
    return true;
}

// Only the ID is used, for the row and for the mirror; the other fields may be empty.
bool TEcf_registroa2Dao::Excluir(const TEcf_registroa2& Registro)
{
    try {
        Consulta(QStringLiteral("DELETE FROM ECF_REGISTROA2 WHERE ID = :ID"),
                 TCondicaoSQL({}, {{QStringLiteral("ID"), Registro.GetId()}}))
            .ExecSQL();
        GravaEspelho(Registro, true);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("apagar", kDaoRegistroA2, e);
    }
    return true;
}

void TEcf_registroa2Dao::GeraMD5(const TEcf_registroa2& Registro, QString& Md5)
{
    try {
        // Labels, order and formats are all part of the hash, so changing any of them gives a
        // different MD5 for the same row and puts it at odds with mirrors already stored. Payment
        // type 3 and value 1234.5 give "TIPOPAGAMENTO:3" and "VALOR:1234,50".
        const QStringList linhas{
            QStringLiteral("CODEMPRESA:") + Registro.GetCodempresa(),
            QStringLiteral("DATA:") + formatoBR::data(Registro.GetData()),
            QStringLiteral("CODTIPODOCTO:") + Registro.GetCodtipodocto(),
            QStringLiteral("TIPOPAGAMENTO:") + QString::number(Registro.GetTipopagamento()),
            QStringLiteral("DESCRICAO:") + Registro.GetDescricao(),
            QStringLiteral("VALOR:") + formatarMascara(QStringLiteral("0.00"), Registro.GetValor())};
        TManipulaMD5::PGeraMD5DaLista(linhas, Md5);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao calcular MD5 de registro A2 do ECF: ") + MensagemDe(e));
    }
}

// Called by the three writes after their own statement. Deleting goes by ID, whether or not a
// mirror was found, and computes no hash.
void TEcf_registroa2Dao::GravaEspelho(const TEcf_registroa2& Registro, bool Excluir)
{
    try {
        TEspelhoecf_registroa2Dao espelhos(conexao_);
        std::unique_ptr<TEspelhoecf_registroa2> espelho = espelhos.RetornaEspelho(Registro.GetId());
        if (Excluir) {
            espelhos.Excluir(Registro.GetId());
            return;
        }
        QString md5;
        GeraMD5(Registro, md5);
        // An existing mirror is changed in place, so that only its MD5 differs; a new one takes
        // the row's ID, by which the next write will find it.
        if (espelho) {
            espelho->SetMd5(md5);
            espelhos.Alterar(*espelho);
        } else {
            TEspelhoecf_registroa2 novo;
            novo.SetId(Registro.GetId());
            novo.SetMd5(md5);
            espelhos.Inserir(novo);
        }
    } catch (const std::exception& e) {
        // Texts nest from the inside out: a hashing failure already carries the text of GeraMD5,
        // gets this one in front, and then passes through the catch of the write that called.
        throw Exception(QStringLiteral("Erro ao gravar MD5 de registro A2 do ECF: ") + MensagemDe(e));
    }
}
