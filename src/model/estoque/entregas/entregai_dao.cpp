#include "model/estoque/entregas/entregai_dao.h"

#include "core/db/erro_banco.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/estoque/entregas/status_entrega.h"
#include "model/pagamentos/falha_escrita.h"
#include "model/pedidos/falha_dao.h"

namespace {

const char* const kDaoEntregai = "TEntregaiDAO";

TCondicaoSQL chaveEntregai(int IdEntregai, const QString& CodEmpresa)
{
    return TCondicaoSQL(QStringLiteral("IDENTREGAI = :IDENTREGAI AND CODEMPRESA = :CODEMPRESA"),
                        {{QStringLiteral("IDENTREGAI"), IdEntregai}, {QStringLiteral("CODEMPRESA"), CodEmpresa}});
}

}  // namespace

TEntregaiDAO::TEntregaiDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("ENTREGAI"), {QStringLiteral("IDENTREGAI"), QStringLiteral("CODEMPRESA")})
{
}

std::unique_ptr<TColEntregai> TEntregaiDAO::RetornarLista(const TCondicaoSQL& Filtro)
{
    auto lista = std::make_unique<TColEntregai>();
    if (Acrescentar(*lista, Filtro) == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TEntregai> TEntregaiDAO::Retornar(int IdEntregai, const QString& CodEmpresa)
{
    return Primeiro(chaveEntregai(IdEntregai, CodEmpresa));
}

bool TEntregaiDAO::Inserir(const TEntregai& Item)
{
    try {
        TEntregai gravado = Item;
        if (gravado.GetStatus() == entregas::status::EmCarregamento)
            gravado.SetTipoentrega(entregas::tipo::Entrega);
        InserirModelo(&gravado);
        return true;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("inserir", kDaoEntregai, e);
    }
}

bool TEntregaiDAO::InserirLista(const TColEntregai& Lista)
{
    for (const auto& item : Lista.Itens())
        Inserir(*item);
    return true;
}

bool TEntregaiDAO::Atualizar(const TEntregai& Item)
{
    try {
        AtualizarModelo(&Item);
        return true;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("atualizar", kDaoEntregai, e);
    }
}

bool TEntregaiDAO::Excluir(int IdEntregai, const QString& CodEmpresa)
{
    try {
        TEntregai item;
        item.SetIdentregai(IdEntregai);
        item.SetCodempresa(CodEmpresa);
        ExcluirModelo(&item);
        return true;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("apagar", kDaoEntregai, e);
    }
}

bool TEntregaiDAO::ExcluirLista(const TColEntregai& Lista)
{
    for (const auto& item : Lista.Itens())
        Excluir(item->GetIdentregai(), item->GetCodempresa());
    return true;
}

std::unique_ptr<TColEntregai> TEntregaiDAO::RetornarItensEntrega(int IdEntregac, const QString& CodEmpresa,
                                                                 const TCondicaoSQL& Filtro)
{
    QString texto = QStringLiteral("SELECT * FROM ENTREGAI WHERE IDENTREGAC = :IDENTREGAC AND CODEMPRESA = :CODEMPRESA");
    if (!Filtro.Texto.trimmed().isEmpty())
        texto += QLatin1Char('\n') + Filtro.Texto;
    texto += QStringLiteral("\nORDER BY ENTREGAI.CODPROD, ENTREGAI.DATAPENTREGA ");
    TCondicaoSQL valores = Filtro;
    valores.Parametros.append({QStringLiteral("IDENTREGAC"), IdEntregac});
    valores.Parametros.append({QStringLiteral("CODEMPRESA"), CodEmpresa});
    auto lista = std::make_unique<TColEntregai>();
    if (Acrescentar(*lista, Consulta(texto, valores)) == 0)
        return nullptr;
    return lista;
}

bool TEntregaiDAO::ItemEmTransporte(const QString& CodEmpresa, const QString& Tipo, const QString& Documento,
                                    const QString& CodProd, int IdItem)
{
    if (CodEmpresa.trimmed().isEmpty() || Tipo.trimmed().isEmpty() || Documento.trimmed().isEmpty()
        || CodProd.trimmed().isEmpty())
        return false;
    try {
        TSQLQuery& q = Consulta(
            QStringLiteral("SELECT COUNT(ENTREGAI.CODPROD) AS QTDE FROM ENTREGAI INNER JOIN ENTREGAC "
                           "ON ENTREGAI.CODEMPRESA = ENTREGAC.CODEMPRESA AND ENTREGAI.IDENTREGAC = ENTREGAC.IDENTREGAC "
                           "WHERE ENTREGAC.CODEMPRESA = :CODEMPRESA AND ENTREGAC.DOCUMENTO = :DOCUMENTO "
                           "AND ENTREGAC.TIPO = :TIPO AND ENTREGAI.CODPROD = :CODPROD AND ENTREGAI.IDITEM = :IDITEM "
                           "AND ENTREGAI.STATUS IN (")
                + entregas::ListaSql(entregas::EmTransporte()) + QLatin1Char(')'),
            TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                              {QStringLiteral("DOCUMENTO"), Documento},
                              {QStringLiteral("TIPO"), Tipo},
                              {QStringLiteral("CODPROD"), CodProd},
                              {QStringLiteral("IDITEM"), IdItem}}));
        q.Open();
        const bool emTransporte = q.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
        q.Close();
        return emTransporte;
    } catch (const std::exception& e) {
        db::RelancarComMensagem(MensagemDe(e) + QLatin1Char('\r') + pedidos::ClasseDe(e), e);
    }
}
