#include "model/pagamentos/titulos/docurec_dao.h"

#include "core/db/custom_connection.h"
#include "core/db/field.h"
#include "core/db/params.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/negocio/ordem_servico.h"
#include "core/texto/preenchimento.h"
#include "model/pagamentos/cartoes/cartcon_dao.h"
#include "model/pagamentos/caixa/movimen_dao.h"
#include "model/pagamentos/caixa/sangria_dao.h"
#include "model/pagamentos/fechamento/troca_financeira.h"
#include "model/produto/falha_produto.h"
#include "params/parametros_bo.h"
#include "params/vendas/paramtrocas.h"
#include "model/pedidos/parceiros/cliente_dao.h"
#include "model/pedidos/falha_dao.h"

namespace {

const char* const kDaoDocurec = "TDocurecDao";

const QString kSelecaoDocurec = QStringLiteral("SELECT * FROM DOCUREC");

TCondicaoSQL chaveDocurec(const QString& CodEmpresa, const QString& CodCliente, const QString& TipoDocto,
                            const QString& CodDocto)
{
    return TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND CODCLIENTE = :CODCLIENTE "
                                       "AND TIPODOCTO = :TIPODOCTO AND CODDOCTO = :CODDOCTO"),
                        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                         {QStringLiteral("CODCLIENTE"), CodCliente},
                         {QStringLiteral("TIPODOCTO"), TipoDocto},
                         {QStringLiteral("CODDOCTO"), CodDocto}});
}

// A number of the abatement list, as the system writes decimals.
QString textoDecimal(double Valor)
{
    return QString::number(Valor, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace

TDocurecDao::TDocurecDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("DOCUREC"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("CODCLIENTE"), QStringLiteral("TIPODOCTO"),
                  QStringLiteral("CODDOCTO")})
{
}

TDocurecDao::~TDocurecDao() = default;

void TDocurecDao::MontarChave(const TDocurec& Docurec, const QString& Tipo, QString& Chave)
{
    try {
        QString documento = Docurec.GetCoddocto().trimmed();
        if (Tipo == QLatin1String("P")) {
            const qsizetype traco = documento.indexOf(QLatin1Char('-'));
            documento = traco < 0 ? QString() : documento.left(traco + 1);
        }
        Chave = Docurec.GetCodempresa().trimmed() + Docurec.GetCliente()->GetCodcliente().trimmed()
                + Docurec.GetTipodocto().trimmed() + documento;
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

std::unique_ptr<TDocurec> TDocurecDao::criar(const db::TLeitorModelo& Leitor, TSQLQuery& Query)
{
    std::unique_ptr<TDocurec> d(Leitor.Novo<TDocurec>());
    if (!clientes_) {
        clientes_ = std::make_unique<TClienteDao>(Conexao());
        convenios_ = std::make_unique<TCartconDao>(Conexao());
    }
    const QString codCliente = Query.FieldByName(QStringLiteral("CODCLIENTE")).AsString().trimmed();
    std::shared_ptr<TCliente> cliente = clientes_->RetornaCliente(codCliente);
    if (!cliente) {
        // A document of a customer missing from the register still keeps
        // the code of its key: its writes must find its own row.
        cliente = std::make_shared<TCliente>();
        cliente->SetCodcliente(codCliente);
    }
    d->SetCliente(std::move(cliente));
    const QString codVinculo = Query.FieldByName(QStringLiteral("CODVINCULO")).AsString().trimmed();
    if (!codVinculo.isEmpty())
        d->SetConvenio(convenios_->RetornarCartcon(codVinculo));
    QString chave;
    MontarChave(*d, QStringLiteral("F"), chave);
    d->SetChave(chave);
    MontarChave(*d, QStringLiteral("P"), chave);
    d->SetChaveParcial(chave);
    d->LimparAlteracoes();
    return d;
}

std::unique_ptr<TDocurec> TDocurecDao::CriarDocurec(TSQLQuery& Query)
{
    return criar(db::TLeitorModelo(Mapeamento(), Query), Query);
}

std::unique_ptr<TColDocurec> TDocurecDao::lista(TSQLQuery& Query)
{
    auto lista = std::make_unique<TColDocurec>(true);
    Percorrer(Query, db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
        std::unique_ptr<TDocurec> d = criar(l, Query);
        if (lista->Adicionar(d.get()))
            d.release();
        return true;
    });
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TDocurec> TDocurecDao::primeiro(TSQLQuery& Query)
{
    std::unique_ptr<TDocurec> d;
    Percorrer(Query, db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
        d = criar(l, Query);
        return false;
    });
    return d;
}

std::unique_ptr<TColDocurec> TDocurecDao::RetornarLista(const TCondicaoSQL& Filtro)
{
    QString texto = kSelecaoDocurec;
    if (!Filtro.Texto.isEmpty())
        texto += QLatin1Char('\n') + Filtro.Texto;
    return lista(Consulta(texto, Filtro));
}

std::unique_ptr<TDocurec> TDocurecDao::Retornar(const QString& CodEmpresa, const QString& CodCliente,
                                                const QString& TipoDocto, const QString& CodDocto)
{
    const TCondicaoSQL chave = chaveDocurec(CodEmpresa, CodCliente, TipoDocto, CodDocto);
    return primeiro(Consulta(kSelecaoDocurec + QStringLiteral(" WHERE ") + chave.Texto, chave));
}

std::unique_ptr<TDocurec> TDocurecDao::RetornarPrimeiro(const TCondicaoSQL& Filtro)
{
    const QString texto = ComCondicao(kSelecaoDocurec, Filtro);
    return primeiro(Consulta(texto, Filtro));
}

std::unique_ptr<TColDocurec> TDocurecDao::RetornarPorDocOrigem(const QString& CodEmpresa, const QString& NumDocOrig)
{
    return lista(Consulta(kSelecaoDocurec + QStringLiteral(" WHERE CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG"),
                          TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                            {QStringLiteral("NUMDOCORIG"), NumDocOrig}})));
}

std::unique_ptr<TColDocurec> TDocurecDao::RetornarDocumentosOrigem(const QString& CodEmpresa,
                                                                   const QString& NumDocOrig)
{
    if (CodEmpresa.trimmed().isEmpty() || NumDocOrig.trimmed().isEmpty())
        return nullptr;
    return RetornarPorDocOrigem(CodEmpresa, NumDocOrig);
}

bool TDocurecDao::Atualizar(const TDocurec& Docurec)
{
    QString sql;
    Docurec.MontarSQLAtualizacao(sql);
    if (sql.isEmpty())
        return false;
    try {
        TSQLQuery& q = Consulta(sql);
        const db::TMapeamento& m = Mapeamento();
        const TObjetoRtti documento(&Docurec);
        for (const TDocurec::Alteracao& a : Docurec.Alteracoes()) {
            TParam& p = q.ParamByName(a.Coluna);
            const db::ColunaModelo* coluna = a.Caminho.contains(QLatin1Char('.')) ? nullptr : m.Coluna(a.Caminho);
            if (coluna) {
                db::TMapeamento::Vincular(*coluna, &Docurec, p);
            } else {
                QVariant valor;
                TDocurec::ValorPropriedade(documento, a.Caminho, valor);
                p.Value = valor;
            }
        }
        q.ParamByName(QStringLiteral("pCODEMPRESA")).SetAsString(Docurec.GetCodempresa());
        q.ParamByName(QStringLiteral("pCODCLIENTE")).SetAsString(Docurec.GetCliente()->GetCodcliente());
        q.ParamByName(QStringLiteral("pTIPODOCTO")).SetAsString(Docurec.GetTipodocto());
        q.ParamByName(QStringLiteral("pCODDOCTO")).SetAsString(Docurec.GetCoddocto());
        q.ExecSQL();
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", kDaoDocurec, e);
    }
    return true;
}

bool TDocurecDao::AtualizarLista(const TColDocurec& ColDocurec)
{
    for (const TDocurec* d : ColDocurec.Itens())
        if (!Atualizar(*d))
            return false;
    return true;
}

bool TDocurecDao::Excluir(const QString& CodEmpresa, const QString& CodCliente, const QString& TipoDocto,
                          const QString& CodDocto)
{
    try {
        const TCondicaoSQL chave = chaveDocurec(CodEmpresa, CodCliente, TipoDocto, CodDocto);
        Consulta(QStringLiteral("DELETE FROM DOCUREC WHERE ") + chave.Texto, chave).ExecSQL();
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("apagar", kDaoDocurec, e);
    }
    return true;
}

QString TDocurecDao::RetornaFatura(const QString& CodEmpresa, const QString& CodCliente, const QString& NumDocOrig)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT FIRST 1 FATURA FROM DOCURECFATURA WHERE CODEMPRESA = :PCODEMPRESA "
                                           "AND CODCLIENTE = :PCODCLIENTE AND NUMDOCORIG = :PNUMDOCORIG"),
                            TCondicaoSQL({}, {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                                              {QStringLiteral("PCODCLIENTE"), CodCliente},
                                              {QStringLiteral("PNUMDOCORIG"), NumDocOrig}}));
    q.Open();
    const QString fatura = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("FATURA")).AsString();
    q.Close();
    return fatura;
}

bool TDocurecDao::DocumentosSemLiquidacao(const QString& NumDocOrig, const QString& CodEmpresa,
                                          const QString& CodCliente)
{
    const auto contar = [this](const QString& Texto, const TCondicaoSQL& Valores) {
        TSQLQuery& q = Consulta(Texto, Valores);
        q.Open();
        const int total = q.FieldByName(QStringLiteral("TOTAL")).AsInteger();
        q.Close();
        return total;
    };
    int total = contar(QStringLiteral("SELECT COUNT(*) AS TOTAL FROM DOCUREC WHERE CODEMPRESA = :PCODEMPRESA "
                                      "AND NUMDOCORIG = :PNUMDOCORIG AND SITUACAO IN ('2', '3')"),
                       TCondicaoSQL({}, {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                                         {QStringLiteral("PNUMDOCORIG"), NumDocOrig}}));
    if (total == 0) {
        const QString fatura = RetornaFatura(CodEmpresa, CodCliente, NumDocOrig);
        // The invoice's own documents are those whose number begins with the
        // invoice number.
        if (!fatura.trimmed().isEmpty())
            total = contar(QStringLiteral("SELECT COUNT(*) AS TOTAL FROM DOCUREC WHERE CODEMPRESA = :PCODEMPRESA "
                                          "AND CODCLIENTE = :PCODCLIENTE AND TIPODOCTO = 'FT' "
                                          "AND CODDOCTO STARTING WITH :PFATURA AND SITUACAO IN ('2', '3')"),
                           TCondicaoSQL({}, {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                                             {QStringLiteral("PCODCLIENTE"), CodCliente},
                                             {QStringLiteral("PFATURA"), fatura}}));
    }
    return total == 0;
}

void TDocurecDao::ValidarDocumentoInexistente(const QString& CodEmpresa, const QString& CodCliente,
                                              const QString& TipoDocto, const QString& CodDocto)
{
    const TCondicaoSQL chave = chaveDocurec(CodEmpresa, CodCliente, TipoDocto, CodDocto.trimmed());
    TSQLQuery& q = Consulta(QStringLiteral("SELECT FIRST 1 1 FROM DOCUREC WHERE ") + chave.Texto, chave);
    q.Open();
    const bool existe = !q.IsEmpty();
    q.Close();
    if (existe)
        throw Exception(QStringLiteral("Já existe um contas a receber cadastrado para o documento \r\"") + TipoDocto
                        + QStringLiteral(" - ") + CodDocto + QStringLiteral("\" para a empresa \"") + CodEmpresa
                        + QStringLiteral("\"."));
}

void TDocurecDao::RetornaNumDocOrigNota(const QString& CodPedido, QString& NumDocOrig, bool MesmoCliente)
{
    TSQLQuery& q = Consulta(
        QStringLiteral("SELECT FIRST 1 N.TIPOPEDIDO, N.SERIE, N.NUMNF FROM NFSAIDC N INNER JOIN DOCUREC D "
                       "ON D.CODEMPRESA = N.CODEMPRESA AND D.DT_EMISSAO = N.DT_EMISSAO")
            + (MesmoCliente ? QStringLiteral(" AND D.CODCLIENTE = N.CODCLIENTE") : QString())
            + QStringLiteral(" WHERE N.CODPEDIDO = :CODPEDIDO"),
        TCondicaoSQL({}, {{QStringLiteral("CODPEDIDO"), CodPedido}}));
    q.Open();
    if (!q.IsEmpty())
        NumDocOrig = q.FieldByName(QStringLiteral("TIPOPEDIDO")).AsString()
                     + q.FieldByName(QStringLiteral("SERIE")).AsString()
                     + q.FieldByName(QStringLiteral("NUMNF")).AsString();
    q.Close();
}

QString TDocurecDao::numDocOrigTroca(const QString& Tipo, const QString& Codigo, const QString& CodEmpresa,
                                     const QString& CodCliente, bool MesmoClienteNaNota)
{
    if (Tipo == QLatin1String("56")) {
        // An order without a matching invoice is looked for under its
        // type and number, as other orders are: never under a blank origin,
        // which would take documents of other sales.
        QString numero = Tipo + Codigo;
        RetornaNumDocOrigNota(Codigo, numero, MesmoClienteNaNota);
        return numero;
    }
    if (Tipo == QLatin1String("65"))
        return QStringLiteral("OS") + Codigo;
    const QString idOS = PRetornaIdOS(Conexao(), Tipo, Codigo, CodCliente, CodEmpresa);
    if (!idOS.isEmpty())
        return QStringLiteral("OS") + FStrZero(idOS, 8);
    return Tipo + Codigo;
}

void TDocurecDao::RegistrarSaldoAbatimento(const QString& NumDocOrig, const QString& CodEmpresa,
                                           const QString& CodCliente, const QString& TipoDoctoOrigem,
                                           const QString& Valor)
{
    const TCondicaoSQL venda({}, {{QStringLiteral("NUMDOCORIG"), NumDocOrig},
                                  {QStringLiteral("CODEMPRESA"), CodEmpresa},
                                  {QStringLiteral("CODCLIENTE"), CodCliente}});
    const QString daVenda = QStringLiteral(" FROM DOCUREC WHERE NUMDOCORIG = :NUMDOCORIG AND CODEMPRESA = :CODEMPRESA "
                                           "AND CODCLIENTE = :CODCLIENTE");
    TSQLQuery& s = Consulta(QStringLiteral("SELECT SUM(VALORPAGO) AS PAGO") + daVenda, venda);
    s.Open();
    const double pago = s.FieldByName(QStringLiteral("PAGO")).AsFloat();
    s.Close();
    TSQLQuery& q = Consulta(QStringLiteral("SELECT COUNT(*) AS QUANTOS, MAX(VALORVENDA) AS VENDA") + daVenda
                                + QStringLiteral(" AND ((SITUACAO <> '1' AND SITUACAO <> '6') OR (TRIM(NOSSONUMERO) "
                                                 "<> '' AND COALESCE(GEROUREMESSA, 'N') <> 'S'))"),
                            venda);
    q.Open();
    const int quantos = q.FieldByName(QStringLiteral("QUANTOS")).AsInteger();
    const double valorVenda = q.FieldByName(QStringLiteral("VENDA")).AsFloat();
    q.Close();
    if (quantos == 0)
        return;
    abatimentos_ << QStringList{NumDocOrig, CodEmpresa, CodCliente, TipoDoctoOrigem, Valor,
                                textoDecimal(valorVenda - pago)}
                        .join(QLatin1Char('/'));
}

void TDocurecDao::MarcarDevolucaoMovirec(const QString& CodEmpresa, const QString& CodCliente,
                                         const QString& NumDocOrig)
{
    Conexao()->ExecutarEmTransacao([&] {
        Consulta(QStringLiteral("UPDATE MOVIREC M SET M.TIPOMOV = '09' WHERE M.CODEMPRESA = :CODEMPRESA "
                                "AND M.CODCLIENTE = :CODCLIENTE AND EXISTS (SELECT 1 FROM DOCUREC D "
                                "WHERE D.CODCLIENTE = M.CODCLIENTE AND D.CODEMPRESA = M.CODEMPRESA "
                                "AND D.TIPODOCTO = M.TIPODOCTO AND D.CODDOCTO = M.CODDOCTO "
                                "AND D.NUMDOCORIG = :NUMDOCORIG AND D.VALORDOCTO = 0)"),
                 TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                   {QStringLiteral("CODCLIENTE"), CodCliente},
                                   {QStringLiteral("NUMDOCORIG"), NumDocOrig}}))
            .ExecSQL();
    });
}

void TDocurecDao::abaterLinha(const QString& CodEmpresaTroca, const TLinhaTrocaFinanceira& Linha)
{
    const QString numDocOrig = numDocOrigTroca(Linha.Tipodoctoorigem, Linha.Coddoctoorigem, CodEmpresaTroca,
                                               Linha.Codclienteorigem, true);
    TSQLQuery& q = Consulta(QStringLiteral("SELECT FIRST 1 1 AS ACHOU FROM DOCUREC WHERE NUMDOCORIG = :NUMDOCORIG "
                                           "AND CODEMPRESA = :CODEMPRESA AND CODCLIENTE = :CODCLIENTE"),
                            TCondicaoSQL({}, {{QStringLiteral("NUMDOCORIG"), numDocOrig},
                                              {QStringLiteral("CODEMPRESA"), CodEmpresaTroca},
                                              {QStringLiteral("CODCLIENTE"), Linha.Codclienteorigem}}));
    q.Open();
    const bool temReceber = !q.IsEmpty();
    q.Close();

    if (!temReceber) {
        // Nothing left to reduce: the line is paid back in cash.
        const std::shared_ptr<const TParamtrocas> parametros = TParametrosBO::get()->RetornaParamtrocas();
        const QString conta = parametros ? parametros->GetABATERFINANCEIROCONTACXDEV() : QString();
        if (!clientes_) {
            clientes_ = std::make_unique<TClienteDao>(Conexao());
            convenios_ = std::make_unique<TCartconDao>(Conexao());
        }
        const std::unique_ptr<TCliente> cliente = clientes_->RetornaCliente(Linha.Codclienteorigem);
        const QString historico = TMovimenDao::HistoricoDevolucaoTroca(Linha.Idtroca) + Linha.Tipodoctoorigem
                                  + QStringLiteral(" - ") + Linha.Coddoctoorigem + QStringLiteral(" de ")
                                  + (cliente ? cliente->GetNome() : QString()) + QStringLiteral(";");
        TMovimenDao(Conexao()).InserirDevolucao(Linha.Codempresadoctoorigem, conta, historico,
                                                Linha.Tipodoctoorigem + Linha.Coddoctoorigem, QStringLiteral("D"),
                                                Linha.Valor);
        TSangriaDao(Conexao()).InserirTrocoTroca(Linha.Codempresadoctoorigem, Linha.Coddoctoorigem, Linha.Idtroca,
                                                 Linha.Valor);
        return;
    }

    RegistrarSaldoAbatimento(numDocOrig, CodEmpresaTroca, Linha.Codclienteorigem, Linha.Tipodoctoorigem,
                             textoDecimal(Linha.Valor));
    MarcarDevolucaoMovirec(CodEmpresaTroca, Linha.Codclienteorigem, numDocOrig);
    try {
        Consulta(QStringLiteral("EXECUTE PROCEDURE SP_ABATER_DOCUREC_PROPORCIONAL (:PNUMDOCORIG, :PCODEMPRESA, "
                                ":PCODCLIENTE, :PVALORASERABATIDO)"),
                 TCondicaoSQL({}, {{QStringLiteral("PNUMDOCORIG"), numDocOrig},
                                   {QStringLiteral("PCODEMPRESA"), Linha.Codempresadoctoorigem},
                                   {QStringLiteral("PCODCLIENTE"), Linha.Codclienteorigem},
                                   {QStringLiteral("PVALORASERABATIDO"), Linha.Valor}}))
            .ExecSQL();
    } catch (const std::exception& e) {
        produto::FalharComClasse({}, e);
    }
}

bool TDocurecDao::AbaterTroca(const ITrocaFinanceira* TrocaCab)
{
    if (!TrocaCab)
        return false;
    abatimentos_.clear();
    const QString codEmpresa = TrocaCab->GetCodempresa();
    const QList<TLinhaTrocaFinanceira> linhas = TrocaCab->GetItens();
    Conexao()->ExecutarEmTransacao([&] {
        for (const TLinhaTrocaFinanceira& linha : linhas) {
            try {
                abaterLinha(codEmpresa, linha);
            } catch (const std::exception& e) {
                produto::FalharComClasse({}, e);
            }
        }
    });
    return true;
}

bool TDocurecDao::EstornarAbatimentoTroca(const QString& IdTroca)
{
    struct Linha {
        QString codigo, tipo, cliente, empresa;
    };
    QList<Linha> linhas;
    TSQLQuery& q = Consulta(QStringLiteral("SELECT I.CODDOCTOORIGEM, I.TIPODOCTOORIGEM, I.CODCLIENTEORIGEM, "
                                           "C.CODEMPRESA FROM TROCA_ITEM I INNER JOIN TROCA_CAB C "
                                           "ON C.IDTROCA = I.IDTROCA WHERE I.IDTROCA = :IDTROCA"),
                            TCondicaoSQL({}, {{QStringLiteral("IDTROCA"), IdTroca}}));
    for (q.Open(); !q.Eof(); q.Next())
        linhas << Linha{q.FieldByName(QStringLiteral("CODDOCTOORIGEM")).AsString(),
                        q.FieldByName(QStringLiteral("TIPODOCTOORIGEM")).AsString(),
                        q.FieldByName(QStringLiteral("CODCLIENTEORIGEM")).AsString(),
                        q.FieldByName(QStringLiteral("CODEMPRESA")).AsString()};
    q.Close();
    if (linhas.isEmpty())
        return false;

    Conexao()->ExecutarEmTransacao([&] {
        for (const Linha& l : linhas) {
            const QString numDocOrig = numDocOrigTroca(l.tipo, l.codigo, l.empresa, l.cliente, false);
            TSQLQuery& d = Consulta(QStringLiteral("SELECT FIRST 1 NUMDOCORIG, CODEMPRESA, CODCLIENTE FROM DOCUREC "
                                                   "WHERE NUMDOCORIG = :NUMDOCORIG"),
                                    TCondicaoSQL({}, {{QStringLiteral("NUMDOCORIG"), numDocOrig}}));
            d.Open();
            if (d.IsEmpty()) {
                d.Close();
                continue;
            }
            const TCondicaoSQL venda({}, {{QStringLiteral("NUMDOCORIG"), d.FieldByName(QStringLiteral("NUMDOCORIG")).AsString()},
                                          {QStringLiteral("CODEMPRESA"), d.FieldByName(QStringLiteral("CODEMPRESA")).AsString()},
                                          {QStringLiteral("CODCLIENTE"), d.FieldByName(QStringLiteral("CODCLIENTE")).AsString()}});
            d.Close();
            try {
                Consulta(QStringLiteral("UPDATE DOCUREC SET VALORDOCTO = VALORORIGABATIMENTO, SITUACAO = '1', "
                                        "VALORORIGABATIMENTO = 0 WHERE NUMDOCORIG = :NUMDOCORIG "
                                        "AND CODEMPRESA = :CODEMPRESA AND CODCLIENTE = :CODCLIENTE "
                                        "AND COALESCE(GEROUREMESSA, 'N') <> 'S' AND VALORDOCTO < VALORORIGABATIMENTO"),
                         venda)
                    .ExecSQL();
            } catch (const std::exception& e) {
                produto::Falhar(QStringLiteral("Erro ao atualizar abatimento: "), e);
            }
        }
    });
    return true;
}
