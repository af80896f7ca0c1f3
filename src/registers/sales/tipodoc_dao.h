#pragma once

#include "core/db/dao_tabela.h"
#include "registers/sales/tipodoc.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TCustomConnection;

// Reads and writes the document types, TIPODOC, on the connection given
// (not owned), inside whatever transaction it has. Database errors reach the
// caller unchanged; a missing row is nullptr.
class TTipodocDao : public db::TDaoModelo<TTipodoc> {
public:
    explicit TTipodocDao(TCustomConnection* Conexao);

    std::unique_ptr<TTipodoc> Retorna(const QString& TipoDocto);
    // Every type by its key, or by description (then key) when PorDescricao.
    std::vector<std::unique_ptr<TTipodoc>> Lista(bool PorDescricao = false);
    // The keys in key order, trimmed.
    QStringList Tipos();

    void Inserir(const TTipodoc& Tipo);
    // Changes the description alone: the key and the last receivable
    // document stay as they are. The rows changed.
    int AlterarDescricao(const QString& TipoDocto, const QString& DescTipo);
    void Excluir(const QString& TipoDocto);
};
