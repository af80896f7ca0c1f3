/*
 * Holds the state shared by the exchange entry form: it declares the fields of the in-memory data
 * sets on construction and owns the exchange, settings, permissions and delivery items. Settings
 * and permissions stay null until their Reler methods run, and each later call replaces the
 * object. The permission DAO and the delivery collection are created on first use. The number
 * masks come from the settings, and the decimal counts are derived from the masks.
 */
#include "sales/exchanges/contexto_lancamento_trocas.h"

#include "access/sessao/sessao.h"
#include "access/usuarios/cadusua.h"
#include "model/estoque/entregas/entregai.h"
#include "model/pedidos/trocas/troca_cab.h"
#include "params/vendas/paramtrocas.h"
#include "sales/exchanges/permissaousuariotroca_dao.h"

namespace {

// Field names are plain ASCII literals, so the Latin-1 conversion loses nothing.
void contextoTrocasCampos(TClientDataSet& DataSet, std::initializer_list<const char*> Campos)
{
    for (const char* campo : Campos)
        DataSet.AddField(QString::fromLatin1(campo));
}

// "####0.00" has 8 characters and its point at index 5, giving 8 - 5 - 1 = 2; "####0" has no point
// and gives 0.
int contextoTrocasCasas(const QString& Mascara)
{
    const qsizetype ponto = Mascara.indexOf(u'.');
    return ponto < 0 ? 0 : static_cast<int>(Mascara.size() - ponto - 1);
}

}  // namespace

TContextoLancamentoTrocas::TContextoLancamentoTrocas(IVisaoLancamentoTrocas& Visao, TSQLConnection* Conexao)
    : visao_(Visao), conexao_(Conexao)
{
    declararCampos();
}

// Defined here because the header only forward-declares the types held by unique_ptr, and
// destroying them needs the complete types.
TContextoLancamentoTrocas::~TContextoLancamentoTrocas() = default;

// Other code finds these fields by name, as ProximoIdComp does with IdComp, so renaming one means
// changing its readers too.
void TContextoLancamentoTrocas::declararCampos()
{
    contextoTrocasCampos(cdsTrocas,
                         {"Id", "Codprod", "Codgrade", "Descricao", "Unidade", "Tipodoctoorig", "Documentoorig",
                          "Codemporig", "Cliente", "Qtdetroca", "Valor", "QtdeOriginal", "Motivo", "PrecoUnit",
                          "ClienteCredito", "DataTroca", "IdTroca", "IdComp", "ControlaSerie", "ControlaLote",
                          "ComDoctoOrigem", "DescGrade", "Fracionado", "HoraTroca", "Codpedido", "Tipopedido",
                          "Justificativa", "UsuLibPrecoPromo", "DataAlteracaoCredito", "HoraAlteracaoCredito",
                          "UsuLibAlteracaoCredito", "Iditemdocorigem", "DescMotivo", "QtdTrocaOrigem",
                          "GeraCredito"});
    contextoTrocasCampos(cdsCabec, {"CODEMPRESA", "TIPOPEDIDO", "CODPEDIDO", "DATAPEDIDO", "HORA", "CODCLIENTE",
                                    "DOCTOFISCAL", "TIPODOCTOFISCAL", "CodVendedor"});
    contextoTrocasCampos(cdsItens, {"Marcador", "Codprod", "Codgrade", "Descricao", "Unidadesaida", "Quantidade",
                                    "Totalitem", "QtdeOriginal", "PrecoUnit", "Controleserie", "Controlelote",
                                    "Tipoprod", "Codpedido", "Fracionado", "Precopromocional", "QuantItemPedido",
                                    "Descgrade", "Sequencia", "Id_item", "Numserie", "Id_Item_Fiscal"});
    contextoTrocasCampos(cdsComplementos, {"Codprod", "Codgrade", "Tipodocto", "Coddocto", "Codlote", "Numserie",
                                           "IdComp", "SerieLote", "Qtdelote"});
    contextoTrocasCampos(cdsGrades, {"CodGrade", "DescGrade"});
    contextoTrocasCampos(cdsUnidade, {"Unidade", "CODBARRA"});
    contextoTrocasCampos(cdsMotivos, {"IdMotivo", "Motivo"});
    // Two orders for serials and lots: by owning line alone, or by line and then SerieLote.
    cdsComplementos.AddIndex(QStringLiteral("DEFAULT_ORDER"), QStringLiteral("IdComp"), false);
    cdsComplementos.AddIndex(QStringLiteral("CHANGEINDEX"), QStringLiteral("IdComp;SerieLote"), false);
}

// Takes ownership and destroys the exchange held before, so pointers from an earlier FTroca call
// end here.
void TContextoLancamentoTrocas::DefinirTroca(std::unique_ptr<TTroca_cab> Troca) { troca_ = std::move(Troca); }

// Ownership passes to the caller; FTroca returns null until another exchange is set.
std::unique_ptr<TTroca_cab> TContextoLancamentoTrocas::TomarTroca() { return std::move(troca_); }

void TContextoLancamentoTrocas::RelerParamTrocas()
{
    // Don't keep a pointer from FParamTrocas across this call, as the settings object is replaced.
    paramTrocas_ = std::shared_ptr<const TParamtrocas>(TParamtrocasDao(conexao_).Busca());
}

void TContextoLancamentoTrocas::RelerPermissao()
{
    // The session's user comes first; FUsuario serves only when the session has none, so it must
    // be filled before the call in that case.
    const TCadusua* usuario = TSessao::get()->RetornaUsuario();
    permissao_ = FPermissaoDao().RetornaPermissaoUsuario(usuario ? usuario->GetUsuario() : FUsuario);
}

TPermissaousuariotrocaDAO& TContextoLancamentoTrocas::FPermissaoDao()
{
    if (!permissaoDao_)
        permissaoDao_ = std::make_unique<TPermissaousuariotrocaDAO>(conexao_);
    return *permissaoDao_;
}

TColEntregai& TContextoLancamentoTrocas::FEntregas()
{
    // Merely asking creates the collection, so TemEntregas turns true even if nothing is added.
    // Test TemEntregas first when only looking.
    if (!entregas_)
        entregas_ = std::make_shared<TColEntregai>();
    return *entregas_;
}

// Drops the collection rather than emptying it, so TemEntregas is false again and references from
// FEntregas must not be used afterwards.
void TContextoLancamentoTrocas::LimparEntregas() { entregas_.reset(); }

QString TContextoLancamentoTrocas::MascaraQuant() const
{
    // The default covers both settings not read yet and a table without a row.
    return paramTrocas_ ? paramTrocas_->GetMascaraQuant() : QStringLiteral("####0");
}

QString TContextoLancamentoTrocas::MascaraValor() const
{
    return paramTrocas_ ? paramTrocas_->GetMascaraValor() : QStringLiteral("####0.00");
}

int TContextoLancamentoTrocas::CasasQuant() const { return contextoTrocasCasas(MascaraQuant()); }

int TContextoLancamentoTrocas::CasasValor() const { return contextoTrocasCasas(MascaraValor()); }

int TContextoLancamentoTrocas::ProximoIdComp()
{
    // Starting at 0 makes a closed or empty data set give 1. The highest value counts, not the
    // number of lines: IdComp 1, 2 and 5 give 6, where counting would give 4.
    int maior = 0;
    if (cdsTrocas.Active())
        for (int linha = 0; linha < cdsTrocas.RecordCount(); ++linha)
            maior = std::max(maior, cdsTrocas.ValorNaLinha(linha, cdsTrocas.FieldByName(QStringLiteral("IdComp")).Index()).toInt());
    return maior + 1;
}
