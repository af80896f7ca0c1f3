// The branch register's column map: a FILIAIS row into the register's
// fields, and the fields into the columns of a save.

#include "access/filiais/cadastro_filiais_bo.h"

#include "access/filiais/checagens_filial.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/valores_login.h"
#include "core/texto/rotinas_texto.h"

#include <QDateTime>

namespace {

// Gives a date column as the dd/MM/yyyy text the register's date fields hold, the same format
// DadosGravacao parses back. A null column, or one missing from the row, converts to an invalid
// QDateTime and becomes an empty text, which the save then treats as a blank date.
QString textoDataFilial(const QVariant& Valor)
{
    const QDateTime d = Valor.toDateTime();
    return d.isValid() ? d.date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

}  // namespace

// Sets only the fields named here and leaves the others as they came, so the caller has to pass
// fields already cleared. The code is computed from the codes stored at this moment and is not
// reserved; another station may take it before the save.
void TCadastroFiliaisBO::NovaFilial(TCamposFilial& Campos)
{
    Campos.FilialAtiva = true;
    Campos.CodEmpresa = ProximoCodigo(Codigos());
    Campos.CodCaps = QStringLiteral("0");
    // With one chart of accounts for the whole installation, the new branch gets the common mask
    // here and DadosGravacao stores it on the include. With accounts per branch the mask is left
    // for the user to type.
    if (!ValoresLogin().ContasPorFilial)
        Campos.MascaraCont = ValoresLogin().MascaraContabil;
}

// Reads the row, maps it and then sets the pre-sale flag, which CamposDaLinha does not touch
// because it is no FILIAIS column. For an unknown code the row is empty and is still mapped, so
// the text fields are blanked; callers tell this case by the empty map returned.
QVariantMap TCadastroFiliaisBO::LeFilial(const QString& CodEmpresa, TCamposFilial& Campos)
{
    const QVariantMap linha = dao_.Le(CodEmpresa);
    CamposDaLinha(linha, Campos);
    Campos.chkUtilizaDav = UtilizaPreVenda(CodEmpresa);
    return linha;
}

// Maps by column name, and the names must be in upper case, as the DAO builds its keys that way
// and the map's look-up is case-sensitive. A column the row lacks reads as an empty text, 0 or a
// blank date instead of failing, so a database without one of the newer columns can still be
// shown. A column added here needs its counterpart in DadosGravacao, or an edit of the field is
// lost on save.
void TCadastroFiliaisBO::CamposDaLinha(const QVariantMap& Linha, TCamposFilial& Campos)
{
    const QVariantMap& l = Linha;
    auto texto = [&l](const char* Coluna) { return l.value(QLatin1String(Coluna)).toString().trimmed(); };
    auto inteiro = [&l](const char* Coluna) { return l.value(QLatin1String(Coluna)).toInt(); };
    auto data = [&l](const char* Coluna) { return textoDataFilial(l.value(QLatin1String(Coluna))); };
    TCamposFilial& c = Campos;
    c.CodEmpresa = texto("CODEMPRESA");
    c.FilialAtiva = texto("FILIALATIVA") == QLatin1String("S");
    c.NomeEmpresa = texto("NOMEEMPRESA");
    c.RazaoSocial = texto("RAZAOSOCIAL");
    c.CGC = FSomenteDigitos(texto("CGC"));
    c.UsarIPI = texto("USARIPI") == QLatin1String("S");
    c.InscEst = texto("INSCEST");
    c.CEP = FSomenteDigitos(texto("CEP")).left(8);
    c.Endereco = texto("ENDERECO");
    c.Numero = texto("NUMERO");
    c.Complemento = texto("COMPLEMENTO");
    c.Bairro = texto("BAIRRO");
    c.Estado = texto("ESTADO");
    c.CodCidade = texto("CODCIDADE");
    c.MascaraCont = texto("MASCARACTB");
    c.mail = texto("EMAIL");
    c.Telefone = FFormataTelefone(texto("TELEFONE"));
    c.CNAE = texto("CODCNAE");
    // One letter feeds two radio groups: "S" gives regime 0 with no detail, "P" gives regime 1
    // with detail 0, "R" gives regime 1 with detail 1. An empty column clears both groups.
    // DadosGravacao applies the same table in reverse.
    const QString regime = texto("REGIMETRIBUTARIO");
    if (regime == QLatin1String("S")) {
        c.rgRegimeTribut = 0;
        c.rgDetalheRegNormal = -1;
    } else if (regime == QLatin1String("P") || regime == QLatin1String("R")) {
        c.rgRegimeTribut = 1;
        c.rgDetalheRegNormal = regime == QLatin1String("P") ? 0 : 1;
    } else if (regime.isEmpty()) {
        c.rgRegimeTribut = -1;
        c.rgDetalheRegNormal = -1;
    }
    c.rgFormaApuracao = inteiro("FORMAAPURACAOLPRESUMIDO");
    c.ckbExcSublimite = inteiro("EXCESSO_SUBLIMITE_REC_BRUTA") != 0;
    c.SerieSintegra = texto("SERIESINTEGRA");
    c.SerieSintegraD = texto("SERIESINTEGRAD");
    c.CFOPNotaSerieD = texto("CFOPNOTASERIED");
    c.SerieNFSe = texto("SERIEFILIAISSERVICO");

    c.RegistroJunta = texto("REGISTROJUNTA");
    // Field and column names cross here: RecIni and RecFim hold LANCINICIO and LANCFIM, while
    // LancIni and LancFim hold ABERTOINICIO and ABERTOFIM. The save uses the same pairing, so a
    // change on one side alone would swap the periods.
    c.RecIni = data("LANCINICIO");
    c.RecFim = data("LANCFIM");
    c.LancIni = data("ABERTOINICIO");
    c.LancFim = data("ABERTOFIM");
    c.FiscalIni = data("ABERTOINIFISC");
    c.FiscalFim = data("ABERTOFIMFISC");
    c.InscMun = texto("INSCMUNICIPAL");
    c.edtSiglaFil = texto("SIGLA");
    c.Nire = texto("NIRE");
    c.edtFilialJava = texto("COD_FILIAL_JAVA");
    // Rows written without a treasury account hold the column's default 0,
    // which is no account: shown empty, so that saving stores null.
    const QString conta = l.value(QStringLiteral("CONTAREDUTESOURARIA")).isNull() ? QString()
                                                                                 : texto("CONTAREDUTESOURARIA");
    c.CtaCtb = conta == QLatin1String("0") ? QString() : conta;
    c.chkUtilizavaEcf = inteiro("UTILIZAVAECF") == 1;
    c.chkGeraRetencaoISS = inteiro("GERARETENCAOISS") == 1;
    c.chkIcmsIncideDifal = inteiro("ICMSINCIDESOBREDIFAL") == 1;
    // The column counts from 1 and the combo index from 0: "1" selects item 0 and "3" item 2. An
    // empty column selects nothing, and so does "0", which is what the save writes for an index of
    // -1. The tax-incentive combo below works alike.
    const QString exig = texto("INDEXIGIBILIDADEISS");
    c.cbExigibilidadeISS = exig.isEmpty() ? -1 : exig.toInt() - 1;
    const QString incentivo = texto("INDINCENTIVOFISCAL");
    c.CbIncentivoFiscal = incentivo.isEmpty() ? -1 : incentivo.toInt() - 1;
    c.edtCadEspInssCei = texto("CADESPINSS_CEI");
    c.edtSenhaISS = texto("SENHAISSDIGITAL");
    c.edtFraseISS = texto("FRASEISSDIGITAL");
    c.edtNomeSocio = texto("SOCIOPRINCIPAL");
    // The partner's document is shown only along with a known person type. With any letter other
    // than F or J the type, its combo and the document are all cleared, and the next save then
    // stores them empty.
    const QString tipoPes = texto("PESSOASOCIO_FJ");
    if (tipoPes == QLatin1String("F") || tipoPes == QLatin1String("J")) {
        c.edtCodTipoPes = tipoPes;
        c.cmbMostraTipoPes = tipoPes == QLatin1String("F") ? 0 : 1;
        c.edtCGCCPFSocio = FSomenteDigitos(texto("CPFPRINCIPAL"));
    } else {
        c.edtCodTipoPes.clear();
        c.cmbMostraTipoPes = -1;
        c.edtCGCCPFSocio.clear();
    }
    c.edtCst = texto("CST_PADRAO_SN");
    c.edtCsosn = texto("CSOSN_PADRAO_SN");
    c.edtDCTFPIS = texto("CODDCTF_PIS");
    c.edtDCTFCOFINS = texto("CODDCTF_COFINS");

    c.Contador = texto("CONTADOR");
    c.CpfContador = texto("CPFCONTADOR");
    c.CnpjContador = texto("CNPJCONTADOR");
    c.EnderecoContador = texto("ENDERECOCONTADOR");
    c.NumEndContador = texto("NUMENDCONTADOR");
    c.ComplEndContador = texto("COMPLENDCONTADOR");
    c.BairroContador = texto("BAIRROCONTADOR");
    c.UFContador = texto("ESTADOCONTADOR");
    c.CodCidadeContador = texto("CODCIDADECONTADOR");
    c.CepContador = texto("CEPCONTADOR");
    c.FoneContador = FFormataTelefone(texto("FONECONTADOR"));
    c.FaxContador = FFormataTelefone(texto("FAXCONTADOR"));
    c.EMailContador = texto("EMAILCONTADOR");
    c.edSequencialCRC = texto("SEQUENCIALCRC");
    c.edCRC = texto("CRC");
    c.edValidadeCRC = data("DATAVALIDADECRC");

    c.chkTransitoJulgado = inteiro("TRANSITOJULGADO") == 1;
    // IDENTIFICACAOPROCESSOC111 has two meanings, told apart by the origin. With origin 9 it is
    // the process number as typed and goes to edtNumProcesso; with any other origin it is the
    // numeric id of a process and goes to IdProcesso. Origin 1 with "25" gives IdProcesso 25 and
    // an empty number; origin 9 with "25" gives the number "25" and IdProcesso -1.
    const int origem = inteiro("ORIGEMPROCESSOC111");
    const QString identificacao = texto("IDENTIFICACAOPROCESSOC111");
    c.cbbOrigem = TChecagensFilial::FIndiceOrigemProcesso(origem);
    c.edtNumProcesso = origem == 9 ? identificacao : QString();
    c.IdProcesso = origem != 9 && !identificacao.isEmpty() ? identificacao.toInt() : -1;
    // Null is tested before the conversion because toInt would turn it into 0, which could be
    // taken for a code; -1 stands for none chosen and is also what the save writes in that case.
    const QVariant caracteristica = l.value(QStringLiteral("CARACTERISTICA_TRIBUTARIA"));
    c.CodCaracteristicaTributaria = caracteristica.isNull() || !caracteristica.isValid() ? -1 : caracteristica.toInt();

    c.CodCaps = QString::number(inteiro("CODCAPS"));
    c.edtClientIdCAPS = texto("CLIENT_ID_CAPS");
    c.edtEmpresaEmissaoFiscalCAPS = QString::number(inteiro("EMPRESA_EMISSAO_FISCAL_CAPS"));
    c.edtUsuarioSmartTEF = texto("USUARIO_SMART_TEF");
    c.edtSenhaSmartTEF = texto("SENHA_SMART_TEF");
    c.edtChaveSmartTEF = texto("CHAVE_SMART_TEF");
}

// Builds the column list in memory and touches no table; the DAO later drops the columns the
// database lacks. A column left out of the list keeps its stored value on an alter and gets the
// table's default on an include, so leaving one out differs from writing an empty text. Every date
// is converted before the process origin is changed in Campos, so a date that raises leaves the
// fields as they were passed.
TCadastroFiliaisBO::TGravacao TCadastroFiliaisBO::DadosGravacao(TCamposFilial& Campos, bool Inclusao)
{
    TCamposFilial& f = Campos;
    TGravacao g;
    g.CodEmpresa = f.CodEmpresa;
    auto& c = g.Colunas;
    auto col = [&c](const char* Nome, const QVariant& Valor) { c << qMakePair(QString::fromLatin1(Nome), Valor); };
    auto sn = [](bool Marcado) { return Marcado ? QStringLiteral("S") : QStringLiteral("N"); };
    auto um = [](bool Marcado) { return Marcado ? 1 : 0; };
    auto data = [&col](const char* Nome, const QString& Texto) {
        // A blank date leaves the column as it was; one that is no date stops the save.
        if (dataFilialEmBranco(Texto))
            return;
        const QDate d = QDate::fromString(Texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            throw Exception(QLatin1Char('\'') + Texto + QStringLiteral("' is not a valid date"));
        col(Nome, QDateTime(d, QTime(0, 0)));
    };
    // Text that is no whole number, blank included, is stored as 0, the same value a missing
    // column reads back as.
    auto inteiroTexto = [](const QString& Texto) {
        bool ok = false;
        const int v = Texto.trimmed().toInt(&ok);
        return ok ? v : 0;
    };

    col("FILIALATIVA", sn(f.FilialAtiva));
    col("NOMEEMPRESA", f.NomeEmpresa);
    col("RAZAOSOCIAL", f.RazaoSocial);
    col("CGC", FSomenteDigitos(f.CGC));
    col("CGCU1", FSomenteDigitos(f.CGC));
    col("USARIPI", sn(f.UsarIPI));
    col("INSCEST", f.InscEst);
    col("CEP", FSomenteDigitos(f.CEP));
    col("ENDERECO", f.Endereco);
    col("NUMERO", f.Numero);
    col("COMPLEMENTO", f.Complemento);
    col("BAIRRO", f.Bairro);
    col("ESTADO", f.Estado);
    col("CODCIDADE", f.CodCidade);
    // The city's name is stored beside its code, cut to its first 30 characters.
    col("CIDADE", f.MostraCidade.left(30));
    // When altering a branch under a common chart of accounts the stored mask is left alone,
    // whatever the field shows; an include always writes one, the mask NovaFilial filled in or the
    // one typed.
    if (Inclusao || ValoresLogin().ContasPorFilial)
        col("MASCARACTB", f.MascaraCont);
    col("EMAIL", f.mail);
    col("TELEFONE", FSomenteDigitos(f.Telefone));
    col("CODCNAE", f.CNAE);
    // Without a regime, or with regime 1 and no detail chosen, the column is left out, so an alter
    // keeps the stored letter instead of blanking it.
    if (f.rgRegimeTribut == 0)
        col("REGIMETRIBUTARIO", QStringLiteral("S"));
    else if (f.rgRegimeTribut == 1 && f.rgDetalheRegNormal >= 0)
        col("REGIMETRIBUTARIO", f.rgDetalheRegNormal == 0 ? QStringLiteral("P") : QStringLiteral("R"));
    col("FORMAAPURACAOLPRESUMIDO", f.rgFormaApuracao);
    col("EXCESSO_SUBLIMITE_REC_BRUTA", um(f.ckbExcSublimite));
    col("SERIESINTEGRA", f.SerieSintegra);
    col("SERIESINTEGRAD", f.SerieSintegraD);
    // A CFOP left in the field while it is hidden is not kept: the column is written empty.
    col("CFOPNOTASERIED", f.CFOPNotaSerieDVisivel ? f.CFOPNotaSerieD : QString());
    col("SERIEFILIAISSERVICO", f.SerieNFSe);

    col("REGISTROJUNTA", f.RegistroJunta);
    data("LANCINICIO", f.RecIni);
    data("LANCFIM", f.RecFim);
    data("ABERTOINICIO", f.LancIni);
    data("ABERTOFIM", f.LancFim);
    data("ABERTOINIFISC", f.FiscalIni);
    data("ABERTOFIMFISC", f.FiscalFim);
    col("INSCMUNICIPAL", f.InscMun);
    col("SIGLA", f.edtSiglaFil);
    col("NIRE", f.Nire);
    col("COD_FILIAL_JAVA", f.edtFilialJava);
    const QString conta = f.CtaCtb.trimmed();
    // Writes null for a blank account, so that no account and account number 0 are not mixed up by
    // the save.
    col("CONTAREDUTESOURARIA", conta.isEmpty() ? QVariant() : QVariant(conta.toInt()));
    col("UTILIZAVAECF", um(f.chkUtilizavaEcf));
    col("GERARETENCAOISS", um(f.chkGeraRetencaoISS));
    col("ICMSINCIDESOBREDIFAL", um(f.chkIcmsIncideDifal));
    // Turns the combo index back into the stored number: item 0 becomes "1", and no choice (-1)
    // becomes "0".
    col("INDEXIGIBILIDADEISS", QString::number(f.cbExigibilidadeISS + 1));
    col("INDINCENTIVOFISCAL", QString::number(f.CbIncentivoFiscal + 1));
    col("CADESPINSS_CEI", f.edtCadEspInssCei.trimmed());
    col("SENHAISSDIGITAL", f.edtSenhaISS);
    col("FRASEISSDIGITAL", f.edtFraseISS);
    col("SOCIOPRINCIPAL", f.edtNomeSocio);
    col("PESSOASOCIO_FJ", f.edtCodTipoPes);
    col("CPFPRINCIPAL", FSomenteDigitos(f.edtCGCCPFSocio));
    // The default CST and CSOSN belong to a Simples branch; for any other regime both are written
    // empty, which clears the values stored while the branch was Simples. The same flag sets
    // OptanteSimplesNFSe at the end.
    const bool simples = f.rgRegimeTribut == 0;
    col("CST_PADRAO_SN", simples ? f.edtCst.trimmed() : QString());
    col("CSOSN_PADRAO_SN", simples ? f.edtCsosn.trimmed() : QString());
    col("CODDCTF_PIS", f.edtDCTFPIS);
    col("CODDCTF_COFINS", f.edtDCTFCOFINS);

    col("CONTADOR", f.Contador);
    col("CPFCONTADOR", f.CpfContador);
    col("CNPJCONTADOR", f.CnpjContador);
    col("ENDERECOCONTADOR", f.EnderecoContador);
    col("NUMENDCONTADOR", f.NumEndContador);
    col("COMPLENDCONTADOR", f.ComplEndContador);
    col("BAIRROCONTADOR", f.BairroContador);
    col("ESTADOCONTADOR", f.UFContador);
    col("CODCIDADECONTADOR", f.CodCidadeContador);
    col("CEPCONTADOR", FSomenteDigitos(f.CepContador));
    col("FONECONTADOR", f.FoneContador);
    col("FAXCONTADOR", f.FaxContador);
    col("EMAILCONTADOR", f.EMailContador);
    col("SEQUENCIALCRC", f.edSequencialCRC);
    col("CRC", f.edCRC);
    data("DATAVALIDADECRC", f.edValidadeCRC);

    col("TRANSITOJULGADO", um(f.chkTransitoJulgado));
    int origem = 0;
    // The origin's number is the first character of the chosen item's text, so "9- Outros" gives
    // 9; the items must keep starting with a single digit. With nothing chosen but a number typed,
    // index 2 and origin 9 are set, so the number is stored and not dropped by the test on origem
    // below.
    if (f.cbbOrigem >= 0) {
        origem = TChecagensFilial::OrigensProcesso().value(f.cbbOrigem).left(1).toInt();
    } else if (!f.edtNumProcesso.trimmed().isEmpty()) {
        f.cbbOrigem = 2;
        origem = 9;
    }
    col("ORIGEMPROCESSOC111", origem);
    // Mirrors the reading: origin 9 stores the typed number, any other origin the process id, and
    // a negative id an empty text.
    col("IDENTIFICACAOPROCESSOC111", origem == 9       ? f.edtNumProcesso.trimmed()
                                     : f.IdProcesso < 0 ? QString()
                                                        : QString::number(f.IdProcesso));

    col("CODCAPS", inteiroTexto(f.CodCaps));
    col("CLIENT_ID_CAPS", Inclusao ? f.edtClientIdCAPS : f.edtClientIdCAPS.trimmed());
    col("EMPRESA_EMISSAO_FISCAL_CAPS", inteiroTexto(f.edtEmpresaEmissaoFiscalCAPS));
    col("USUARIO_SMART_TEF", f.edtUsuarioSmartTEF.trimmed());
    col("SENHA_SMART_TEF", f.edtSenhaSmartTEF.trimmed());
    col("CHAVE_SMART_TEF", f.edtChaveSmartTEF.trimmed());

    g.SeriesNFSe = f.SeriesNFSe;
    col("CARACTERISTICA_TRIBUTARIA", f.CodCaracteristicaTributaria);
    // Three cases: a new image replaces the stored one, a removed image writes null, and an
    // untouched logo leaves the column out so that the stored one stays.
    if (f.Logo.Imagem)
        col("LOGO_PRINCIPAL", *f.Logo.Imagem);
    else if (f.Logo.Nome == TLogoFilial::ImagemRemovida)
        col("LOGO_PRINCIPAL", QVariant());

    // Has to come after the origin was settled above, as the audit text is made from the same
    // fields and should see the "9- Outros" set there.
    g.ObservacaoLog = TChecagensFilial::ObservacaoLog(f);
    g.Dependentes.Estado = f.Estado;
    g.Dependentes.UtilizaPreVenda = f.chkUtilizaDav;
    // An include counts as having had pre-sale checked before, whatever UtilizaDavInicial holds,
    // so the dependent steps have a defined starting state for a branch with no history.
    g.Dependentes.UtilizaPreVendaInicial = Inclusao || f.UtilizaDavInicial;
    g.Dependentes.RegimesEspeciais = f.RegimesEspeciais;
    g.Dependentes.OptanteSimplesNFSe = simples ? 1 : 2;
    return g;
}
