#include "refdata/filiais_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "refdata/cidades_dao.h"
#include "refdata/estados_dao.h"

namespace {

// A whole number, or 0 for any other text.
int inteiroOuZero(const QString& Texto)
{
    bool ok = false;
    const int v = Texto.trimmed().toInt(&ok);
    return ok ? v : 0;
}

}  // namespace

std::unique_ptr<TFiliais> TFiliaisDao::Busca(const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT * FROM FILIAIS WHERE CODEMPRESA = :CODEMPRESA ");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    return MapeiaFilial(q);
}

std::unique_ptr<TColFiliais> TFiliaisDao::Lista(const TCondicaoSQL& Filtro, const QString& Ordem)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT * FROM FILIAIS ");
    if (!Filtro.Texto.trimmed().isEmpty())
        q.SQL() << QStringLiteral(" WHERE ") + Filtro.Texto;
    if (!Ordem.trimmed().isEmpty())
        q.SQL() << QStringLiteral(" ORDER BY ") + Ordem;
    else
        q.SQL() << QStringLiteral(" ORDER BY FILIAIS.CODEMPRESA ");
    for (const auto& [nome, valor] : Filtro.Parametros)
        q.ParamByName(nome).Value = valor;
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto lista = std::make_unique<TColFiliais>();
    for (q.First(); !q.Eof(); q.Next())
        lista->Adiciona(MapeiaFilial(q));
    return lista;
}

std::unique_ptr<TFiliais> TFiliaisDao::MapeiaFilial(TSQLQuery& Query)
{
    if (Query.IsEmpty())
        return nullptr;
    auto filial = std::make_unique<TFiliais>();
    filial->SetCodempresa(Query.FieldByName(QStringLiteral("CODEMPRESA")).AsString());
    filial->SetNomeempresa(Query.FieldByName(QStringLiteral("NOMEEMPRESA")).AsString());
    filial->SetCgc(Query.FieldByName(QStringLiteral("CGC")).AsString());
    filial->SetInscest(Query.FieldByName(QStringLiteral("INSCEST")).AsString());
    filial->SetEndereco(Query.FieldByName(QStringLiteral("ENDERECO")).AsString());
    filial->SetBairro(Query.FieldByName(QStringLiteral("BAIRRO")).AsString());
    filial->SetCidade(TCidadesDao(conexao_).Busca(Query.FieldByName(QStringLiteral("CODCIDADE")).AsString()));
    filial->SetEstado(Query.FieldByName(QStringLiteral("ESTADO")).AsString());
    filial->SetCep(Query.FieldByName(QStringLiteral("CEP")).AsString());
    filial->SetCodcidade(Query.FieldByName(QStringLiteral("CODCIDADE")).AsString());
    filial->SetRazaosocial(Query.FieldByName(QStringLiteral("RAZAOSOCIAL")).AsString());
    filial->SetTelefone(Query.FieldByName(QStringLiteral("TELEFONE")).AsString());
    filial->SetMascaractb(Query.FieldByName(QStringLiteral("MASCARACTB")).AsString());
    filial->SetAbertoinicio(Query.FieldByName(QStringLiteral("ABERTOINICIO")).AsDateTime());
    filial->SetAbertofim(Query.FieldByName(QStringLiteral("ABERTOFIM")).AsDateTime());
    filial->SetLancinicio(Query.FieldByName(QStringLiteral("LANCINICIO")).AsDateTime());
    filial->SetLancfim(Query.FieldByName(QStringLiteral("LANCFIM")).AsDateTime());
    filial->SetNumeroap(Query.FieldByName(QStringLiteral("NUMEROAP")).AsString());
    filial->SetDemonstraresucxa(Query.FieldByName(QStringLiteral("DEMONSTRARESUCXA")).AsString());
    filial->SetSeriefiliais(Query.FieldByName(QStringLiteral("SERIEFILIAIS")).AsString());
    filial->SetAbertoinifisc(Query.FieldByName(QStringLiteral("ABERTOINIFISC")).AsDateTime());
    filial->SetAbertofimfisc(Query.FieldByName(QStringLiteral("ABERTOFIMFISC")).AsDateTime());
    filial->SetEmail(Query.FieldByName(QStringLiteral("EMAIL")).AsString());
    filial->SetSeriesintegra(Query.FieldByName(QStringLiteral("SERIESINTEGRA")).AsString());
    filial->SetUsaripi(Query.FieldByName(QStringLiteral("USARIPI")).AsString());
    filial->SetEspecienf(Query.FieldByName(QStringLiteral("ESPECIENF")).AsString());
    filial->SetSeriesintegrad(Query.FieldByName(QStringLiteral("SERIESINTEGRAD")).AsString());
    filial->SetRegistrojunta(Query.FieldByName(QStringLiteral("REGISTROJUNTA")).AsString());
    filial->SetOrdemlivroent(Query.FieldByName(QStringLiteral("ORDEMLIVROENT")).AsInteger());
    filial->SetOrdemlivrosaida(Query.FieldByName(QStringLiteral("ORDEMLIVROSAIDA")).AsInteger());
    filial->SetOrdemlivroregicms(Query.FieldByName(QStringLiteral("ORDEMLIVROREGICMS")).AsInteger());
    filial->SetOrdemdiario(Query.FieldByName(QStringLiteral("ORDEMDIARIO")).AsInteger());
    filial->SetOrdemrazao(Query.FieldByName(QStringLiteral("ORDEMRAZAO")).AsInteger());
    filial->SetContador(Query.FieldByName(QStringLiteral("CONTADOR")).AsString());
    filial->SetCrc(Query.FieldByName(QStringLiteral("CRC")).AsString());
    filial->SetInscmunicipal(Query.FieldByName(QStringLiteral("INSCMUNICIPAL")).AsString());
    filial->SetOrdemlivroentserv(Query.FieldByName(QStringLiteral("ORDEMLIVROENTSERV")).AsInteger());
    filial->SetObservacaonf(Query.FieldByName(QStringLiteral("OBSERVACAONF")).AsString());
    filial->SetDadosadicnf(Query.FieldByName(QStringLiteral("DADOSADICNF")).AsString());
    filial->SetFilialativa(Query.FieldByName(QStringLiteral("FILIALATIVA")).AsString());
    filial->SetNire(Query.FieldByName(QStringLiteral("NIRE")).AsString());
    filial->SetSocioprincipal(Query.FieldByName(QStringLiteral("SOCIOPRINCIPAL")).AsString());
    filial->SetCpfprincipal(Query.FieldByName(QStringLiteral("CPFPRINCIPAL")).AsString());
    filial->SetNomecontadorprincipal(Query.FieldByName(QStringLiteral("NOMECONTADORPRINCIPAL")).AsString());
    filial->SetCrcprincipal(Query.FieldByName(QStringLiteral("CRCPRINCIPAL")).AsString());
    filial->SetGeraarqecf(Query.FieldByName(QStringLiteral("GERAARQECF")).AsString());
    filial->SetCaminhotxtecf(Query.FieldByName(QStringLiteral("CAMINHOTXTECF")).AsString());
    filial->SetNumero(Query.FieldByName(QStringLiteral("NUMERO")).AsString());
    filial->SetComplemento(Query.FieldByName(QStringLiteral("COMPLEMENTO")).AsString());
    filial->SetCodcnae(Query.FieldByName(QStringLiteral("CODCNAE")).AsString());
    filial->SetLogofilial(QString::fromLatin1(Query.FieldByName(QStringLiteral("LOGOFILIAL")).AsBytes()));
    filial->SetSeriefiliaisservico(Query.FieldByName(QStringLiteral("SERIEFILIAISSERVICO")).AsString());
    filial->SetCfopnotaseried(Query.FieldByName(QStringLiteral("CFOPNOTASERIED")).AsString());
    filial->SetSigla(Query.FieldByName(QStringLiteral("SIGLA")).AsString());
    filial->SetCodcaps(Query.FieldByName(QStringLiteral("CODCAPS")).AsInteger());
    filial->SetFax(Query.FieldByName(QStringLiteral("FAX")).AsString());
    filial->SetCpfcontador(Query.FieldByName(QStringLiteral("CPFCONTADOR")).AsString());
    filial->SetCnpjcontador(Query.FieldByName(QStringLiteral("CNPJCONTADOR")).AsString());
    filial->SetCepcontador(Query.FieldByName(QStringLiteral("CEPCONTADOR")).AsString());
    filial->SetEnderecocontador(Query.FieldByName(QStringLiteral("ENDERECOCONTADOR")).AsString());
    filial->SetNumendcontador(Query.FieldByName(QStringLiteral("NUMENDCONTADOR")).AsString());
    filial->SetComplendcontador(Query.FieldByName(QStringLiteral("COMPLENDCONTADOR")).AsString());
    filial->SetBairrocontador(Query.FieldByName(QStringLiteral("BAIRROCONTADOR")).AsString());
    filial->SetFonecontador(Query.FieldByName(QStringLiteral("FONECONTADOR")).AsString());
    filial->SetFaxcontador(Query.FieldByName(QStringLiteral("FAXCONTADOR")).AsString());
    filial->SetEmailcontador(Query.FieldByName(QStringLiteral("EMAILCONTADOR")).AsString());
    filial->SetCodcidadecontador(Query.FieldByName(QStringLiteral("CODCIDADECONTADOR")).AsString());
    filial->SetCod_filial_java(Query.FieldByName(QStringLiteral("COD_FILIAL_JAVA")).AsString());
    filial->SetContaredutesouraria(Query.FieldByName(QStringLiteral("CONTAREDUTESOURARIA")).AsInteger());
    filial->SetRegimetributario(Query.FieldByName(QStringLiteral("REGIMETRIBUTARIO")).AsString());
    filial->SetFormaapuracaolpresumido(Query.FieldByName(QStringLiteral("FORMAAPURACAOLPRESUMIDO")).AsInteger());
    filial->SetVersion(Query.FieldByName(QStringLiteral("VERSION")).AsDateTime());
    filial->SetIdfilialjava(Query.FieldByName(QStringLiteral("IDFILIALJAVA")).AsInteger());
    filial->SetCadEspInss_Cei(Query.FieldByName(QStringLiteral("CADESPINSS_CEI")).AsString());
    filial->SetUF(TEstadosDao(conexao_).Busca(Query.FieldByName(QStringLiteral("ESTADO")).AsString()));

    // Columns that older databases may lack: absent ones keep the defaults.
    if (TField* f = Query.FindField(QStringLiteral("TRANSITOJULGADO")))
        filial->SetTransitoJulgado(f->AsInteger());
    if (TField* f = Query.FindField(QStringLiteral("ORIGEMPROCESSOC111")))
        filial->SetOrigemProcessoC111(f->AsInteger());
    if (TField* f = Query.FindField(QStringLiteral("IDENTIFICACAOPROCESSOC111")))
        filial->SetIdentificacaoProcessoC111(f->AsString());
    if (TField* f = Query.FindField(QStringLiteral("CODVERTICAL")))
        filial->SetCodVertical(f->AsInteger());
    if (TField* f = Query.FindField(QStringLiteral("GERARETENCAOISS")))
        filial->SetGeraRetencaoISS(f->AsInteger());
    if (TField* f = Query.FindField(QStringLiteral("CST_PADRAO_SN")))
        filial->SetCST_Padrao_SN(f->AsString());
    if (TField* f = Query.FindField(QStringLiteral("CSOSN_PADRAO_SN")))
        filial->SetCSOSN_Padrao_SN(f->AsString());
    if (TField* f = Query.FindField(QStringLiteral("UTILIZAMOVANTACHECKOUT")))
        filial->SetUtilizamovantaCheckout(f->AsInteger());
    if (TField* f = Query.FindField(QStringLiteral("UTILIZAVAECF")))
        filial->SetUtilizavaECF(f->AsInteger());
    if (TField* f = Query.FindField(QStringLiteral("EXCESSO_SUBLIMITE_REC_BRUTA")))
        filial->SetExcesso_Sublimite_Rec_Bruta(f->AsInteger());
    if (TField* f = Query.FindField(QStringLiteral("EMPRESA_EMISSAO_FISCAL_CAPS")))
        filial->SetEmpresa_Emissao_Fiscal_CAPS(f->AsInteger());
    if (TField* f = Query.FindField(QStringLiteral("CLIENT_ID_CAPS")))
        filial->SetClient_Id_CAPS(f->AsString());
    if (TField* f = Query.FindField(QStringLiteral("CARACTERISTICA_TRIBUTARIA")))
        filial->SetCaracteristica_Tributaria(f->AsInteger());
    if (TField* f = Query.FindField(QStringLiteral("SENHAISSDIGITAL")))
        filial->SetSenhaISSDigital(f->AsString());
    if (TField* f = Query.FindField(QStringLiteral("FRASEISSDIGITAL")))
        filial->SetFraseISSDigital(f->AsString());
    if (TField* f = Query.FindField(QStringLiteral("ICMSINCIDESOBREDIFAL")))
        filial->SetICMSIncideSobreDIFAL(f->AsInteger());
    if (TField* f = Query.FindField(QStringLiteral("Logo_Principal")))
        filial->SetLogo_Principal(QString::fromLatin1(f->AsBytes()));
    if (TField* f = Query.FindField(QStringLiteral("TOKEN_AUTOCENTER")))
        filial->SetToken_AutoCenter(f->AsString());
    if (TField* f = Query.FindField(QStringLiteral("INDEXIGIBILIDADEISS")))
        filial->SetINDEXIGIBILIDADEISS(inteiroOuZero(f->AsString()));
    if (TField* f = Query.FindField(QStringLiteral("INDINCENTIVOFISCAL")))
        filial->SetINDINCENTIVOFISCAL(inteiroOuZero(f->AsString()));
    if (TField* f = Query.FindField(QStringLiteral("ENVXML_DATA_ULT_DISPARO")))
        filial->SetEnvXML_Data_Ult_Disparo(f->AsDateTime());
    if (TField* f = Query.FindField(QStringLiteral("ENVXML_USUARIO_DISPARO")))
        filial->SetEnvXML_Usuario_Disparo(f->AsString());
    if (TField* f = Query.FindField(QStringLiteral("ENVXML_EMPROCESSAMENTO")))
        filial->SetEnvXML_EmProcessamento(f->AsString());
    if (TField* f = Query.FindField(QStringLiteral("USUARIO_SMART_TEF")))
        filial->SetUsuarioSmartTEF(f->AsString());
    if (TField* f = Query.FindField(QStringLiteral("SENHA_SMART_TEF")))
        filial->SetSenhaSmartTEF(f->AsString());
    if (TField* f = Query.FindField(QStringLiteral("CHAVE_SMART_TEF")))
        filial->SetChaveSmartTEF(f->AsString());
    return filial;
}

void TFiliaisDao::RetornaCnpj(const QString& CodEmpresa, QString& Cnpj)
{
    Cnpj.clear();
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT FILIAIS.CGC") << QStringLiteral("FROM FILIAIS")
            << QStringLiteral("WHERE FILIAIS.CODEMPRESA = :CODEMPRESA ");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    if (!q.IsEmpty())
        Cnpj = q.FieldByName(QStringLiteral("CGC")).AsString();
}

void TFiliaisDao::RetornaEstado(const QString& CodEmpresa, QString& Estado)
{
    Estado.clear();
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT FILIAIS.ESTADO") << QStringLiteral("FROM FILIAIS")
            << QStringLiteral("WHERE FILIAIS.CODEMPRESA = :CODEMPRESA ");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    if (!q.IsEmpty())
        Estado = q.FieldByName(QStringLiteral("ESTADO")).AsString();
}
