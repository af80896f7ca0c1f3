#include "model/estoque/seriais_documento_bo.h"

#include "core/datas/rotinas_data.h"
#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "model/estoque/series/contser.h"
#include "model/estoque/series/contser_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"

#include <QDate>

TSeriaisDocumentoBO::TSeriaisDocumentoBO(TSQLConnection* Conexao) : conexao_(Conexao), reservas_(Conexao) {}

std::unique_ptr<TProduto> TSeriaisDocumentoBO::Produto(const QString& CodProd)
{
    auto produtos = TProdutoDaoImpl(conexao_).RetornaProdutos(
        TCondicaoSQL(QStringLiteral("CODPROD = :PCODPRODUTO"), {{QStringLiteral("PCODPRODUTO"), CodProd}}), {}, false,
        false);
    if (!produtos || produtos->Count() == 0)
        return nullptr;
    return std::unique_ptr<TProduto>(produtos->Extrair(0));
}

bool TSeriaisDocumentoBO::SerieDisponivel(const QString& CodEmpresa, const QString& CodProd, const QString& NumSerie,
                                          const QString& TipoPedido, const QString& CodPedido)
{
    return TContserDaoImpl(conexao_).SerieDisponivel(CodEmpresa, CodProd, NumSerie, TipoPedido, CodPedido);
}

QStringList TSeriaisDocumentoBO::SeriesSaidaDocumento(const QString& CodEmpresa, const QString& CodProd,
                                                      const QString& Documento)
{
    return TContserDaoImpl(conexao_).RetornaSeriesSaidaDocumento(CodEmpresa, CodProd, Documento);
}

bool TSeriaisDocumentoBO::SerieNoPedidoImportado(const QString& CodEmpresa, const QString& TipoPedido,
                                                 const QString& CodPedido, const QString& CodProd,
                                                 const QString& NumSerie)
{
    return TContserDaoImpl(conexao_).SerieNoPedidoImportado(CodEmpresa, TipoPedido, CodPedido, CodProd, NumSerie);
}

QList<TSeriaisDocumentoBO::TSerial> TSeriaisDocumentoBO::SeriaisDisponiveis(const QString& CodProd, int IdItem,
                                                                            const TColecaoInformacoesPedido& Pedidos)
{
    return reservas_.SeriaisDisponiveis(CodProd, IdItem, Pedidos);
}

QList<TSeriaisDocumentoBO::TSerial> TSeriaisDocumentoBO::SeriaisVinculados(const QString& CodProd, int IdItem,
                                                                           const TColecaoInformacoesPedido& Pedidos)
{
    return reservas_.SeriaisVinculados(CodProd, IdItem, Pedidos);
}

bool TSeriaisDocumentoBO::SerialBloqueado(const QString& CodProd, const QString& NumSerie)
{
    return reservas_.SerialBloqueado(CodProd, NumSerie);
}

QSet<QString> TSeriaisDocumentoBO::SeriaisBloqueados(const QString& CodProd)
{
    return reservas_.SeriaisBloqueados(CodProd);
}

std::unique_ptr<TColContser> TSeriaisDocumentoBO::Movimentos(const QString& CodEmpresa, const QString& CodProd,
                                                             const QString& NumSerie)
{
    if (NumSerie.isEmpty())
        return TContserDaoImpl(conexao_).RetornarLista(TCondicaoSQL(
            QStringLiteral("CODEMPRESA = :PCODEMPRESA AND CODPROD = :PCODPRODUTO ORDER BY DT_MOVIMENTO, NUMSERIE"),
            {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PCODPRODUTO"), CodProd}}));
    return TContserDaoImpl(conexao_).RetornarLista(TCondicaoSQL(
        QStringLiteral("CODEMPRESA = :PCODEMPRESA AND CODPROD = :PCODPRODUTO AND NUMSERIE = :PNUMSERIE "
                       "ORDER BY DT_MOVIMENTO, NUMSERIE"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
         {QStringLiteral("PCODPRODUTO"), CodProd},
         {QStringLiteral("PNUMSERIE"), NumSerie}}));
}

QString TSeriaisDocumentoBO::RecusaReserva(const TContser& Serial, const QString& Numero, const QString& Documento,
                                           const std::function<bool()>& Bloqueado)
{
    const QString tipo = Serial.GetTipomov();
    if (tipo > QLatin1String("50") && Serial.GetDocumento().trimmed() != Documento && tipo != QLatin1String("55"))
        return QStringLiteral("O serial ") + Numero + QStringLiteral(" foi vendido ") + QStringLiteral("pelo documento ")
               + Serial.GetDocumento().trimmed() + QStringLiteral(".") + QStringLiteral("\r")
               + QStringLiteral("Para entrar com ele novamente use NF de devolução!");
    if (!Serial.GetMotivobloqueio().isNull() && !Serial.GetMotivobloqueio().isEmpty())
        return QStringLiteral("O serial ") + Numero + QStringLiteral(" está bloqueado. ") + QStringLiteral("\r")
               + QStringLiteral("Motivo: ") + Serial.GetMotivobloqueio() + QStringLiteral(".");
    if (Bloqueado())
        return QStringLiteral("O serial ") + Numero + QStringLiteral(" está bloqueado. ");
    const QString reserva = Serial.GetDoctoreserva().trimmed();
    if (!reserva.isEmpty() && reserva != Documento)
        return QStringLiteral("O serial ") + Numero + QStringLiteral(" está reservado ")
               + QStringLiteral("para o documento ") + reserva + QStringLiteral(".");
    return {};
}

TSeriaisDocumentoBO::TRecusaLinha TSeriaisDocumentoBO::RecusaLinha(const QList<TLinhaGrade>& Linhas, int Linha,
                                                                   int Quantidade, bool ConfereContagem)
{
    const QString serial = Linhas.value(Linha).Serial;
    if (serial.trimmed().isEmpty())
        return {TFalhaLinha::EmBranco,
                QStringLiteral("Número de serial não pode ficar em branco.\rFavor informar um número de serial válido!")};
    if (ConfereContagem) {
        int marcados = 0;
        for (int l = 0; l < Linhas.size() && marcados < Quantidade; ++l)
            if (Linhas[l].Marcada)
                ++marcados;
        if (marcados > 0 && marcados != Quantidade)
            return {TFalhaLinha::Contagem,
                    QStringLiteral("O número de seriais selecionados está diferente da quantidade informada para o "
                                   "produto!")};
    }
    for (int l = 0; l < Linhas.size(); ++l)
        if (l != Linha && Linhas[l].Serial == serial)
            return {TFalhaLinha::Repetida, QStringLiteral("A serie ") + serial + QStringLiteral(" já foi informada!")};
    return {};
}

TSeriaisDocumentoBO::TRecusaGrade TSeriaisDocumentoBO::RecusaRepetida(const QStringList& Seriais)
{
    QString anteriores = QStringLiteral("*");
    for (int l = 0; l < Seriais.size(); ++l) {
        const QString& serial = Seriais[l];
        if (anteriores.contains(QLatin1Char('*') + serial + QLatin1Char('*')))
            return {l, QStringLiteral("A série ") + serial + QStringLiteral(" já foi informada!")};
        anteriores += serial + QLatin1Char('*');
    }
    return {};
}

std::optional<QString> TSeriaisDocumentoBO::DataGarantia(const QString& Texto)
{
    const QString texto = Texto.trimmed();
    if (texto.isEmpty())
        return QString();
    const QDate data = QDate::fromString(FCompletaData(texto), QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid())
        return std::nullopt;
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}

TSeriaisDocumentoBO::TRecusaGrade TSeriaisDocumentoBO::RecusaForaDaOrigem(
    const QStringList& Seriais, const std::function<bool(const QString&)>& NaOrigem)
{
    for (int l = 0; l < Seriais.size(); ++l) {
        const QString serial = Seriais[l].trimmed();
        if (!serial.isEmpty() && !NaOrigem(serial))
            return {l, QStringLiteral("A série ") + serial +
                           QStringLiteral(" não está no documento de origem da devolução!")};
    }
    return {};
}

TSeriaisDocumentoBO::TRecusaDigitado TSeriaisDocumentoBO::RecusaDigitado(const QStringList& Seriais,
                                                                         const QString& Serial, int Linha)
{
    TRecusaDigitado recusa;
    int vistas = 0;
    for (int l = 0; l < Seriais.size(); ++l) {
        if (Seriais[l].trimmed() == Serial && ++vistas == 2) {
            recusa.Linha = l;
            recusa.Repetido = true;
            recusa.Mensagem = QStringLiteral("O Serial ") + Serial + QStringLiteral(" já foi informado para o Produto.");
            return recusa;
        }
    }
    if (Serial.size() > TamanhoMaximoSerial) {
        recusa.Linha = Linha;
        recusa.Mensagem = QStringLiteral("O Serial informado é Inválido. O tamanho máximo do Serial deve ser 20.");
    }
    return recusa;
}

int TSeriaisDocumentoBO::SeriaisInformados(const QStringList& Seriais)
{
    int n = 0;
    for (const QString& s : Seriais)
        n += !s.trimmed().isEmpty();
    return n;
}

bool TSeriaisDocumentoBO::ReservadaAoItem(const TContser& Serial, int IdItem)
{
    return !Serial.GetDoctoreserva().isEmpty() && Serial.GetId_Item_Reserva() == IdItem;
}

QString TSeriaisDocumentoBO::RecusaMarcados(int Marcados, double Quantidade)
{
    if (Marcados == Quantidade)
        return {};
    return QStringLiteral("O número de seriais selecionados está diferente da quantidade informada para o produto.");
}
