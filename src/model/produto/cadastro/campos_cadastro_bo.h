#pragma once

#include "model/produto/cadastro/class_produto_base.h"
#include "model/produto/fornecedores/fornece.h"

#include <QString>
#include <memory>

class TCustomConnection;

// What the product and supplier fields the registers share look up and
// check, without their widgets, on the caller's connection (not owned).
// Database errors reach the caller.
namespace camposCadastro {

// The product of the typed text: by code only (SomenteCodigo), or as the
// product search finds it (code, barcode, reference ...; every branch's
// products with SemEmpresa). A product with an empty code when none is
// found.
std::unique_ptr<classproduto::TClassProdutoBaseComGrade> FProduto(TCustomConnection* Conexao, const QString& Texto,
                                                                  bool SomenteCodigo, bool SemEmpresa);
// The description of the product of that code.
QString FDescricaoProduto(TCustomConnection* Conexao, const QString& CodProd);
// Whether a reference several products share is chosen from their list:
// the search settings list repeated references and search by reference
// first.
bool FListaReferenciasRepetidas();

// The supplier of the typed text: a code of up to six characters
// (completed with zeros into Codigo), else a CNPJ or CPF. nullptr when
// there is none.
std::unique_ptr<TFornece> FFornecedor(TCustomConnection* Conexao, const QString& Texto, QString& Codigo,
                                      bool& PorCodigo);

}  // namespace camposCadastro
