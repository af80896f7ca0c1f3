#pragma once

#include "shell/pesquisa/consultas_pesquisa_produto.h"

// The product search's questions to the product lookup: the product a
// typed code, reference or barcode names, on every branch's products, and
// the photo shown for the current row. Registered at start-up.
class TServicosProdutoPesquisa : public IServicosProdutoPesquisa {
public:
    std::optional<QString> PesquisaProduto(TSQLConnection* Conexao, const QString& Texto) override;
    QImage FotoProduto(TSQLConnection* Conexao, const QString& CodProd) override;

    static void Registrar();
};
