#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "model/estoque/entregas/entregac.h"

#include <memory>

// The delivery headers (ENTREGAC) on the connection given (not owned), in
// whatever transaction the caller holds on it. Readers answer nothing when
// no row matches and pass database failures unchanged; writes never touch
// the items, answer true or raise "Ocorreu um erro ao tentar <inserir|
// atualizar|apagar> os dados da TEntregacDao.\rMotivo: " + the cause.
class TEntregacDao : public db::TDaoModelo<TEntregac> {
public:
    explicit TEntregacDao(TCustomConnection* Conexao);

    // The header of that key, its item list left empty.
    std::unique_ptr<TEntregac> Retornar(int IdEntregac, const QString& CodEmpresa);
    // The header of the document; with CarregarItens its item list becomes
    // the header's items narrowed by FiltroItens (see
    // TEntregaiDAO::RetornarItensEntrega), none when no item matches.
    std::unique_ptr<TEntregac> RetornarPorDocumento(const QString& CodEmpresa, const QString& Documento,
                                                    const QString& Tipo, bool CarregarItens = false,
                                                    const TCondicaoSQL& FiltroItens = {});
    bool Inserir(const TEntregac& Entrega);
    bool Atualizar(const TEntregac& Entrega);
    bool Excluir(int IdEntregac, const QString& CodEmpresa);

    // Whether the document's delivery has an item waiting ("01" or "02").
    bool ExisteItemAguardando(const QString& CodEmpresa, const QString& Documento, const QString& Tipo);
    // Whether it has an item handed over ("05" or "06"); false without
    // asking when a key is blank. Any failure is raised as its text + "\r" +
    // its class name.
    bool ExisteItemEntregue(const QString& CodEmpresa, const QString& Documento, const QString& Tipo);

    // The writes and reads of the delivery routines (funcoes_entregas);
    // failures pass unchanged.

    // The id of the document's header; 0 when it has none.
    int RetornaIdEntrega(const QString& Documento, const QString& Tipo, const QString& CodEmpresa);
    // Releases the document's delivery on that day.
    void LiberaEntrega(const QString& Documento, const QString& CodEmpresa, const QString& Tipo,
                       const QDateTime& Liberacao);
    // Takes back the release of the header.
    void CancelaLiberacao(int IdEntregac, const QString& CodEmpresa);
    // The next header id of the generator GEN_ID_ENTREGA_C.
    int ProximoId();

private:
    bool existeItem(const QString& CodEmpresa, const QString& Documento, const QString& Tipo,
                    const QStringList& Status);
};
