#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TCustomConnection;

// A supplier's name and whether it is active (FORNECE).
struct TFornecedorCadProd {
    QString Nome;
    QString Ativo;
};

// What the product register's confirmation checks read, on the connection
// given (not owned); failures pass unchanged.
class TConsultasProdutosVerificacao {
public:
    explicit TConsultasProdutosVerificacao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    bool TipoProdutoExiste(const QString& CodTipoProduto);
    // CAMPOSOBRIGATORIOS of the screen and field has Obrigatorio = 1.
    bool CampoObrigatorio(const QString& Rotina, const QString& Campo);
    bool LocalizacaoExiste(const QString& CodLocal);
    std::optional<TFornecedorCadProd> Fornecedor(const QString& CodFornec);
    bool CfopExiste(const QString& Cfop);
    bool CfpsExiste(const QString& Codigo);
    // The group exists and is marked to integrate with the digital catalogue.
    bool GrupoIntegraCatalogo(const QString& CodGrupo);

private:
    TCustomConnection* conexao_;
};
